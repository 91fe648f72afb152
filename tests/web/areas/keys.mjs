// SPDX-License-Identifier: MIT
// Focus and keys as the window's: EditOD focused at load; both tab chains by
// real Tab and Shift+Tab, hidden controls skipped, wrapping back to EditOD
// instead of leaving for the browser; a field reached by keyboard has its
// whole text selected; Enter and Escape in a field run nothing; a tap works
// as a click; a double click on the picture switches once.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
    boxState, clickPicture, description, fill, focused, isExpanded, patience, setText, settle, shiftTab, texts, withPage,
} from '../driver.mjs';

export const name = 'keys';

// Where the focus is, and whether a field's whole text is selected.
function focusState(page) {
    return page.evaluate(() => {
        const e = document.activeElement;
        const whole = e?.tagName === 'INPUT' ? e.selectionStart === 0 && e.selectionEnd === e.value.length : null;
        return { id: e?.id ?? '', whole };
    });
}

async function walk(page, chain, backwards) {
    const visited = [];
    const unselected = [];
    for (let i = 0; i < chain.length; ++i) {
        if (backwards) await shiftTab(page); else await page.keyboard.press('Tab');
        const state = await focusState(page);
        visited.push(state.id);
        if (state.whole === false) unselected.push(state.id);
    }
    return { visited, unselected };
}

async function checkChain(page, view) {
    const chain = description.tabChains[view];
    // Each field holds a text, so that selecting it shows.
    for (const name of chain) if (name.startsWith('Edit')) await setText(page, name, `${name.length}.5`);
    const forward = await walk(page, chain, false);
    assert.deepEqual(forward.visited, [...chain.slice(1), chain[0]], `Tab through the ${view} view`);
    assert.deepEqual(forward.unselected, [], 'every field reached by Tab has its whole text selected');
    const backward = await walk(page, chain, true);
    assert.deepEqual(backward.visited, [...chain].reverse(), `Shift+Tab through the ${view} view`);
    assert.deepEqual(backward.unselected, [], 'every field reached by Shift+Tab has its whole text selected');
    assert.equal(await focused(page), 'EditOD');
}

export function register(context) {
    test('both tab chains by Tab and Shift+Tab, wrapping to EditOD', () =>
        withPage(context.browser, async (page) => {
            assert.equal(await focused(page), 'EditOD', 'EditOD has the focus at load');
            await checkChain(page, 'compact');
            await clickPicture(page);
            assert.equal(await focused(page), 'EditOD', 'the picture takes no focus');
            await checkChain(page, 'expanded');
        }));

    test('Enter and Escape in a field run nothing', () =>
        withPage(context.browser, async (page) => {
            await fill(page, 'asDelivered', 'asDelivered');
            for (const key of ['Enter', 'Escape']) {
                await page.click('#EditTime1');
                await page.keyboard.press(key);
                await settle(page);
                assert.equal((await texts(page)).EditRate, '', `${key} calculated nothing`);
                assert.equal((await boxState(page)).open, false, `${key} opened no box`);
                assert.equal(await focused(page), 'EditTime1');
            }
            // The same specimen calculates when the button is pressed.
            await page.click('#BtnOK');
            await page.waitForFunction(() => document.getElementById('EditRate').value !== '', { timeout: patience });
        }));

    test('a tap works as a click: on the picture, on a button', () =>
        withPage(context.browser, async (page) => {
            await page.setViewport({ width: 1024, height: 768, hasTouch: true });
            const before = await isExpanded(page);
            await page.tap('#ImageMore');
            await page.waitForFunction((expanded, width) =>
                Math.abs(document.getElementById('Form1').clientWidth - width) <= 1 !== expanded,
            { timeout: patience }, before, description.window.expanded.width);
            await fill(page, 'asDelivered', 'asDelivered');
            await page.tap('#BtnOK');
            await page.waitForFunction(() => document.getElementById('EditRate').value !== '', { timeout: patience });
        }));

    test('a double click on the picture switches the view once', () =>
        withPage(context.browser, async (page) => {
            const before = await isExpanded(page);
            const width = await page.evaluate(() => document.getElementById('Form1').clientWidth);
            await page.click('#ImageMore', { count: 2 });
            await page.waitForFunction((w) => document.getElementById('Form1').clientWidth !== w, {}, width);
            await settle(page);
            assert.equal(await isExpanded(page), !before);
        }));
}
