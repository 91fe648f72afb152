// SPDX-License-Identifier: MIT
// The boxes block as the window's do: the message box and the error box,
// each closed by Enter and by Escape, the focus back on the control that had
// it (clicked, or reached by Tab and pressed with Space); one box at a time,
// and nothing else on the page reacts while it is open.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
    boxState, clickPicture, description, fill, focused, geometry, isExpanded, setText, settle, texts,
    waitForBox, waitForBoxClosed, waitForFocus, withPage,
} from '../driver.mjs';

export const name = 'boxes';

const cases = [
    { what: 'the message of an empty field', specimen: 'emptyPeriodAndText', error: false },
    { what: 'the error box of a text that is no number', specimen: 'notANumber', error: true },
];

export function register(context) {
    for (const c of cases) {
        for (const key of ['Enter', 'Escape']) {
            for (const how of ['click', 'Tab and Space']) {
                test(`${c.what}, closed by ${key}, after a ${how}`, () =>
                    withPage(context.browser, async (page) => {
                        await fill(page, 'asDelivered', c.specimen);
                        const before = await texts(page);
                        if (how === 'click') {
                            await page.click('#BtnOK');
                        } else {
                            await page.click('#EditTime1');
                            await page.keyboard.press('Tab');
                            assert.equal(await focused(page), 'BtnOK');
                            await page.keyboard.press(' ');
                        }
                        const box = await waitForBox(page);
                        assert.equal(box.icon, c.error, 'the error sign');
                        assert.equal(box.focus, 'BoxOK');
                        assert.equal(box.title, description.window.applicationTitle);
                        await page.keyboard.press(key);
                        await waitForBoxClosed(page);
                        await waitForFocus(page, 'BtnOK');
                        await settle(page);
                        assert.equal((await boxState(page)).open, false, 'one box, closed once');
                        assert.deepEqual(await texts(page), before, 'the fields as they were');
                    }));
            }
        }
    }

    test('while a box is open nothing else reacts, and no second box opens', () =>
        withPage(context.browser, async (page) => {
            await fill(page, 'asDelivered', 'widerThanTheBore');
            await page.click('#BtnOK');
            await waitForBox(page);
            const before = await texts(page);
            const expanded = await isExpanded(page);
            const panel = (await geometry(page)).panel;
            // Clicks on the other controls, keys meant for the page.
            for (const target of ['BtnClear', 'BtnOK', 'EditOD', 'ImageMore']) {
                const r = (await geometry(page)).controls[target];
                await page.mouse.click(panel.left + r.left + r.width / 2, panel.top + r.top + r.height / 2);
            }
            await page.keyboard.type('9');
            await page.keyboard.press('Backspace');
            await settle(page);
            const open = await boxState(page);
            assert.equal(open.open, true, 'the box stays open');
            assert.equal(open.openDialogs, 1, 'one box');
            assert.ok(!description.controls.some((c) => c.name === open.focus), `no control of the panel took the focus (${open.focus})`);
            assert.deepEqual(await texts(page), before, 'no field changed while the box was open');
            assert.equal(before.EditWidth, '17', 'the width kept while its box is open');
            assert.equal(await isExpanded(page), expanded, 'the view did not switch');
            await page.click('#BoxOK');
            await waitForBoxClosed(page);
            await page.waitForFunction(() => document.getElementById('EditWidth').value === '');
            await settle(page);
            assert.equal((await boxState(page)).open, false);
        }));

    test('a box in the expanded view returns the focus to BtnAddOK', () =>
        withPage(context.browser, async (page) => {
            await clickPicture(page);
            await fill(page, 'sensitized', 'widerThanTheBore');
            await page.click('#BtnAddOK');
            const box = await waitForBox(page);
            assert.equal(box.text, description.messages.Width);
            assert.equal((await texts(page)).EditAddWidth, '17');
            await page.keyboard.press('Escape');
            await waitForBoxClosed(page);
            await waitForFocus(page, 'BtnAddOK');
            await page.waitForFunction(() => document.getElementById('EditAddWidth').value === '');
            await setText(page, 'EditAddWidth', '10');
        }));
}
