// SPDX-License-Identifier: MIT
// The picture's tool tip: shown after the pointer has rested on the picture
// for the description's pause, hidden after its hide pause, and hidden when
// the pointer leaves. The times are taken in the page (when the pointer
// arrived, when the tip appeared and went), and the test waits for the tip,
// never for a fixed time.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { control, description, geometry, patience, withPage } from '../driver.mjs';

export const name = 'tooltip';

// How late the page's timers fire is measured in the page: a timer of the
// same length started beside each of the tip's shows how late the machine
// runs them; the tip may be that late, and `margin` more. It may not come
// earlier than `early` before its time (the clocks of the pointer's event and
// of the observer).
const margin = 100;
const early = 40;

// Watches every change of the page and every frame for an element showing
// the tip's text, noting when the pointer entered the picture, when the tip
// was first seen and when it was gone again.
function watch(page) {
    return page.evaluate((text, pause, hidePause) => {
        const log = { entered: [], left: [], shown: [], hidden: [], showLate: [], hideLate: [] };
        const reference = (into, length) => {
            const start = performance.now();
            setTimeout(() => into.push(performance.now() - start - length), length);
        };
        window.tipLog = log;
        const seen = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden' &&
            Number(getComputedStyle(e).opacity) > 0;
        let was = false;
        const check = () => {
            const now = [...document.body.querySelectorAll('*')].some(
                (e) => e.id !== 'ImageMore' && e.textContent.trim() === text && seen(e));
            if (now !== was) {
                (now ? log.shown : log.hidden).push(performance.now());
                if (now) reference(log.hideLate, hidePause);
            }
            was = now;
        };
        new MutationObserver(check).observe(document.body,
            { subtree: true, childList: true, attributes: true, characterData: true });
        const frame = () => { check(); requestAnimationFrame(frame); };
        frame();
        const picture = document.getElementById('ImageMore');
        picture.addEventListener('mouseenter', () => {
            log.entered.push(performance.now());
            reference(log.showLate, pause);
        });
        picture.addEventListener('mouseleave', () => log.left.push(performance.now()));
    }, control('ImageMore').toolTip, description.window.hintPause, description.window.hintHidePause);
}

const log = (page) => page.evaluate(() => window.tipLog);

async function pointAtPicture(page) {
    const { panel, controls } = await geometry(page);
    const r = controls.ImageMore;
    await page.mouse.move(panel.left + r.left + r.width / 2, panel.top + r.top + r.height / 2, { steps: 2 });
}

export function register(context) {
    test('the tool tip shows after its pause and hides after its hide pause', () =>
        withPage(context.browser, async (page) => {
            await page.mouse.move(2, 2);
            await watch(page);
            await pointAtPicture(page);
            await page.waitForFunction(() => window.tipLog.hidden.length > 0 && window.tipLog.hideLate.length > 0,
                { timeout: patience });
            const { entered, shown, hidden, showLate, hideLate } = await log(page);
            assert.equal(entered.length, 1, 'the pointer entered once');
            assert.equal(shown.length, 1, 'shown once');
            const showAfter = shown[0] - entered[0];
            const hideAfter = hidden[0] - shown[0];
            const { hintPause, hintHidePause } = description.window;
            const showSlack = Math.max(0, showLate[0]) + margin;
            const hideSlack = Math.max(0, hideLate[0]) + margin;
            console.log(`# ${context.name}: tool tip shown after ${showAfter.toFixed(0)} ms, hidden ` +
                `${hideAfter.toFixed(0)} ms later (the page's timers ${showLate[0].toFixed(0)} and ` +
                `${hideLate[0].toFixed(0)} ms late)`);
            assert.ok(showAfter >= hintPause - early && showAfter <= hintPause + showSlack,
                `shown after ${showAfter} ms, not within ${showSlack} ms of ${hintPause}`);
            assert.ok(hideAfter >= hintHidePause - early && hideAfter <= hintHidePause + hideSlack,
                `hidden ${hideAfter} ms after it showed, not within ${hideSlack} ms of ${hintHidePause}`);
        }));

    test('the tool tip hides when the pointer leaves the picture', () =>
        withPage(context.browser, async (page) => {
            await page.mouse.move(2, 2);
            await watch(page);
            await pointAtPicture(page);
            await page.waitForFunction(() => window.tipLog.shown.length > 0, { timeout: patience });
            await page.mouse.move(2, 2);
            await page.waitForFunction(() => window.tipLog.hidden.length > 0, { timeout: patience });
            const { left, shown, hidden } = await log(page);
            assert.ok(left.length > 0, 'the pointer left');
            assert.ok(hidden[0] - shown[0] < description.window.hintHidePause - margin,
                `hidden ${hidden[0] - left[0]} ms after the pointer left`);
        }));
}
