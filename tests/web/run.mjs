// SPDX-License-Identifier: MIT
// The page's tests in Chromium and Firefox: one browser of each started once,
// every area's tests run against fresh pages in it. WEB_BROWSERS and
// WEB_AREAS (comma-separated) choose fewer, e.g. WEB_AREAS=layout,keys.
import { after, before, describe } from 'node:test';
import { launch } from './driver.mjs';
import * as boxes from './areas/boxes.mjs';
import * as keys from './areas/keys.mjs';
import * as layout from './areas/layout.mjs';
import * as locale from './areas/locale.mjs';
import * as screenshots from './areas/screenshots.mjs';
import * as sessions from './areas/sessions.mjs';
import * as texts from './areas/texts.mjs';
import * as tooltip from './areas/tooltip.mjs';

const areas = [layout, keys, sessions, boxes, tooltip, texts, locale, screenshots];
const chosen = (variable, all) => process.env[variable] ? process.env[variable].split(',') : all;
const areaNames = chosen('WEB_AREAS', areas.map((a) => a.name));

for (const browserName of chosen('WEB_BROWSERS', ['chromium', 'firefox'])) {
    describe(browserName, { timeout: 600000 }, () => {
        const context = { name: browserName, browser: null };
        before(async () => { context.browser = await launch(browserName); });
        after(() => context.browser?.close());
        for (const area of areas.filter((a) => areaNames.includes(a.name))) {
            describe(area.name, () => area.register(context));
        }
    });
}
