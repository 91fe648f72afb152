// SPDX-License-Identifier: MIT
// Long texts: a result wider than its field shows its start; 100,000
// characters pasted into a field reach the core whole, and its error box
// quotes them shortened in the middle, inside the page, and the page goes on
// calculating.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fill, texts, waitForBox, waitForBoxClosed, waitForTexts, withPage } from '../driver.mjs';

export const name = 'texts';

// The windows' rule: above 1,000 characters the box shows the first 500 and
// the last 499 around an ellipsis.
const longest = 1000;
const head = 500;
const tail = 499;

export function register(context) {
    test('a result longer than its field shows its start', () =>
        withPage(context.browser, async (page) => {
            await fill(page, 'asDelivered', 'tinyPeriods');
            await page.click('#BtnOK');
            await waitForTexts(page, { EditRate: '62915608576000/62915608576000' });
            const shown = await page.evaluate(() => {
                const field = document.getElementById('EditRate');
                const style = getComputedStyle(field);
                const context2d = document.createElement('canvas').getContext('2d');
                context2d.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
                return { scrollLeft: field.scrollLeft, textWidth: context2d.measureText(field.value).width, width: field.clientWidth };
            });
            assert.ok(shown.textWidth > shown.width, `the text (${shown.textWidth} px) is wider than the field (${shown.width} px)`);
            assert.equal(shown.scrollLeft, 0, 'the field shows the start of its text');
        }));

    test('100,000 characters pasted into a field, the box shortened, the page answering', () =>
        withPage(context.browser, async (page) => {
            await fill(page, 'asDelivered', 'asDelivered');
            const giant = '7'.repeat(50000) + 'x' + '7'.repeat(49999);
            await page.click('#EditOD');
            // A paste inserts the clipboard's text where the caret is, as one input.
            await page.evaluate((text) => {
                document.getElementById('EditOD').select();
                document.execCommand('insertText', false, text);
            }, giant);
            assert.equal((await texts(page)).EditOD.length, giant.length, 'the field holds every character');
            await page.click('#BtnOK');
            const box = await waitForBox(page);
            const full = `'${giant}' is not a valid floating point value.`;
            assert.equal(box.text.length, longest);
            assert.equal(box.text, `${full.slice(0, head)}\u2026${full.slice(-tail)}`);
            const inside = await page.evaluate(() => {
                const r = document.getElementById('Box').getBoundingClientRect();
                const t = document.getElementById('BoxText');
                return { fits: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
                    wrapped: t.scrollWidth <= t.clientWidth + 1 };
            });
            assert.deepEqual(inside, { fits: true, wrapped: true }, 'the box and its wrapped text inside the page');
            await page.keyboard.press('Enter');
            await waitForBoxClosed(page);
            await fill(page, 'asDelivered', 'asDelivered');
            await page.click('#BtnOK');
            await waitForTexts(page, { EditRate: '31.46/31.46' });
        }));
}
