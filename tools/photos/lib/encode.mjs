// SVG to pixels (resvg) and pixels to files: baseline JPEG (jpeg-js writes
// SOF0 only), PNG (resvg), and a Windows .ico holding PNG images.
import { Resvg } from '@resvg/resvg-js';
import jpeg from 'jpeg-js';

const renderOptions = { font: { loadSystemFonts: false }, shapeRendering: 2, textRendering: 1, imageRendering: 0 };

export function rasterise(svg, options = {}) {
  const resvg = new Resvg(svg, { ...renderOptions, ...options });
  return resvg.render();
}

export function toJpeg(rendered, quality = 90) {
  const { width, height } = rendered;
  const rgba = Buffer.from(rendered.pixels);
  // JPEG has no alpha: flatten on white so any transparent edge stays light.
  for (let i = 0; i < rgba.length; i += 4) {
    const a = rgba[i + 3] / 255;
    if (a < 1) {
      rgba[i] = Math.round(rgba[i] * a + 255 * (1 - a));
      rgba[i + 1] = Math.round(rgba[i + 1] * a + 255 * (1 - a));
      rgba[i + 2] = Math.round(rgba[i + 2] * a + 255 * (1 - a));
      rgba[i + 3] = 255;
    }
  }
  return jpeg.encode({ data: rgba, width, height }, quality).data;
}

// ICONDIR + one ICONDIRENTRY per image + the PNG files themselves.
export function toIco(pngs) {
  const header = Buffer.alloc(6 + 16 * pngs.length);
  header.writeUInt16LE(0, 0);
  header.writeUInt16LE(1, 2);
  header.writeUInt16LE(pngs.length, 4);
  let offset = header.length;
  pngs.forEach(({ size, data }, i) => {
    const at = 6 + 16 * i;
    header.writeUInt8(size >= 256 ? 0 : size, at);
    header.writeUInt8(size >= 256 ? 0 : size, at + 1);
    header.writeUInt8(0, at + 2);
    header.writeUInt8(0, at + 3);
    header.writeUInt16LE(1, at + 4);
    header.writeUInt16LE(32, at + 6);
    header.writeUInt32LE(data.length, at + 8);
    header.writeUInt32LE(offset, at + 12);
    offset += data.length;
  });
  return Buffer.concat([header, ...pngs.map((p) => p.data)]);
}
