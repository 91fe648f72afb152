// SPDX-License-Identifier: MIT
// Pictures of both views after the worked session, the tool tip and a box,
// for a person to look at beside the windows' (build/web/screenshots/).
import assert from 'node:assert/strict';
import { statSync } from 'node:fs';
import { test } from 'node:test';
import { clickPicture, fill, geometry, screenshotPath, waitForBox, waitForBoxClosed, waitForTexts, withPage } from '../driver.mjs';

export const name = 'screenshots';

const margin = 12;

async function shoot(page, name) {
    const { panel } = await geometry(page);
    const path = screenshotPath(name);
    await page.screenshot({
        path,
        clip: { x: panel.left - margin, y: panel.top - margin, width: panel.width + 2 * margin, height: panel.height + 2 * margin },
    });
    assert.ok(statSync(path).size > 1000, `${path} holds a picture`);
}

export function register(context) {
    test('both views, after the worked session, and a box', () =>
        withPage(context.browser, async (page) => {
            await fill(page, 'asDelivered', 'asDelivered');
            await page.click('#BtnOK');
            await waitForTexts(page, { EditRate: '31.46/31.46' });
            await shoot(page, `${context.name}-compact`);
            await clickPicture(page);
            await fill(page, 'sensitized', 'sensitized');
            await page.click('#BtnAddOK');
            await waitForTexts(page, { LabelRateBi: '4' });
            await page.mouse.move(2, 2);
            await shoot(page, `${context.name}-expanded`);
            await fill(page, 'asDelivered', 'notANumber');
            await page.click('#BtnOK');
            await waitForBox(page);
            await shoot(page, `${context.name}-error-box`);
            await page.keyboard.press('Enter');
            await waitForBoxClosed(page);
        }));
}
