// Draws every dish picture listed in the dish catalogue, the larger
// background for the second meat page, and the program icon; writes them
// under assets/, plus a contact sheet under out/ for a look by eye.
//
//   node generate.mjs [--catalogue FILE] [--assets DIR] [--no-sheet]
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { readCatalogue } from './lib/catalogue.mjs';
import { composeDish } from './lib/compose.mjs';
import { rasterise, toJpeg, toIco } from './lib/encode.mjs';
import { pickTable } from './lib/tables.mjs';
import { PLATE_COLOURS, BOWL_COLOURS } from './lib/vessels.mjs';
import { hashString } from './lib/util.mjs';
import { drawIcon } from './lib/icon.mjs';
import { writeContactSheet } from './lib/contactSheet.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, '..', '..');

function option(name, fallback) {
  const i = process.argv.indexOf(name);
  return i >= 0 ? process.argv[i + 1] : fallback;
}

const cataloguePath = option('--catalogue', join(repo, 'screens', 'catalogue', 'DishCatalogue.cpp'));
const assetsDir = option('--assets', join(repo, 'assets'));
const art = JSON.parse(readFileSync(join(here, 'art.json'), 'utf8'));
const rows = readCatalogue(cataloguePath);

const missing = rows.filter((row) => !art.dishes[row.dishName]).map((row) => row.dishName);
if (missing.length) throw new Error(`no art for: ${missing.join(', ')}`);

// The look of a picture depends on its place on its page, so that
// neighbours get different tables and plate colours.
const pages = [...new Set(rows.map((row) => row.page))];
const placeOnPage = new Map();
function lookFor(row) {
  const pageIndex = pages.indexOf(row.page);
  const index = placeOnPage.get(row.page) ?? 0;
  placeOnPage.set(row.page, index + 1);
  return {
    table: pickTable(pageIndex, index),
    plate: PLATE_COLOURS[(pageIndex * 3 + index * 5) % PLATE_COLOURS.length],
    bowl: BOWL_COLOURS[(pageIndex * 2 + index * 3) % BOWL_COLOURS.length],
    seed: hashString(row.dishName),
  };
}

function writeFile(path, data) {
  mkdirSync(dirname(path), { recursive: true });
  writeFileSync(path, data);
}

const photos = [];
for (const row of rows) {
  const look = lookFor(row);
  const svg = composeDish(row.width, row.height, art.dishes[row.dishName], look);
  const jpg = toJpeg(rasterise(svg));
  writeFile(join(assetsDir, 'photos', row.file), jpg);
  photos.push({ row, jpg, look });
}

// The second meat page shows its ginger pork, larger, as the window background.
const background = art.backgrounds.form5;
const source = photos.find((p) => p.row.page === background.page && p.row.pictureBox === background.pictureBox);
const backgroundJpg = toJpeg(rasterise(composeDish(background.width, background.height, art.dishes[source.row.dishName], source.look)));
writeFile(join(assetsDir, 'backgrounds', 'form5.jpg'), backgroundJpg);

const iconPngs = [16, 32, 48, 256].map((size) => ({ size, data: rasterise(drawIcon(size)).asPng() }));
writeFile(join(assetsDir, 'icon', 'food-tally.png'), iconPngs.find((p) => p.size === 32).data);
writeFile(join(assetsDir, 'icon', 'food-tally-256.png'), iconPngs.find((p) => p.size === 256).data);
writeFile(join(assetsDir, 'icon', 'food-tally.ico'), toIco(iconPngs));

if (!process.argv.includes('--no-sheet')) {
  writeContactSheet(join(here, 'out'), photos, { backgroundJpg, iconPng: iconPngs.find((p) => p.size === 256).data });
}
console.log(`${photos.length} photographs, 1 background, icon written to ${assetsDir}`);
