// SPDX-License-Identifier: MIT
// The decimal separator of the browser's preferred language: German gives
// the comma, in the fields and in the results, and a point is then no
// decimal separator.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { setText, specimenTexts, waitForBox, waitForBoxClosed, waitForTexts, launch, withPage } from '../driver.mjs';

export const name = 'locale';

export function register(context) {
    let german;
    before(async () => { german = await launch(context.name, { language: 'de-DE' }); });
    after(() => german?.close());

    test('German: the decimal comma in, the decimal comma out', () =>
        withPage(german, async (page) => {
            assert.equal(await page.evaluate(() => navigator.language), 'de-DE');
            for (const [name, text] of Object.entries(specimenTexts('asDelivered', 'asDelivered'))) {
                await setText(page, name, text.replace('.', ','));
            }
            await page.click('#BtnOK');
            await waitForTexts(page, { EditRate: '31,46/31,46' });
        }));

    test('German: a point is no decimal separator', () =>
        withPage(german, async (page) => {
            for (const [name, text] of Object.entries(specimenTexts('asDelivered', 'asDelivered'))) {
                await setText(page, name, text.replace('.', ','));
            }
            await setText(page, 'EditWeight1', '10.5');
            await page.click('#BtnOK');
            const box = await waitForBox(page);
            assert.equal(box.text, "'10.5' is not a valid floating point value.");
            assert.equal(box.icon, true);
            await page.keyboard.press('Enter');
            await waitForBoxClosed(page);
        }));
}
