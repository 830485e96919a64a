// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Induktar developers
// The window's elements, built from the core's layout table: each control an
// absolutely placed element whose id is the control's name.
import { paintShapes } from './shapes.js';

function placed(tag, control) {
  const element = document.createElement(tag);
  element.id = control.name;
  element.className = `control ${control.kind} face-${control.face}`;
  const [left, top, width, height] = control.bounds;
  Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${width}px`, height: `${height}px` });
  if (control.background) {
    element.style.backgroundColor = control.background;
  }
  element.hidden = !control.visible;
  return element;
}

function checkable(control, type, group) {
  const element = placed('label', control);
  const input = document.createElement('input');
  input.type = type;
  input.checked = control.checked;
  if (group) {
    input.name = group;
  }
  const caption = document.createElement('span');
  caption.textContent = control.caption;
  element.append(input, caption);
  return element;
}

const builders = {
  picture(control, assets) {
    const element = placed('img', control);
    element.src = assets.url(control.picture);
    element.alt = '';
    element.draggable = false;
    return element;
  },
  // Drawn from the core's shapes, the outline and the coil's windings as in the desktop window.
  shape(control, assets) {
    const element = placed('canvas', control);
    element.width = control.bounds[2];
    element.height = control.bounds[3];
    paintShapes(element.getContext('2d'), assets.shapes(control.name));
    return element;
  },
  label(control) {
    const element = placed('div', control);
    element.textContent = control.caption;
    element.classList.toggle('wrap', control.wordWrap);
    return element;
  },
  paintbox(control) {
    const element = placed('canvas', control);
    element.width = control.bounds[2];
    element.height = control.bounds[3];
    return element;
  },
  panel(control) {
    return placed('div', control);
  },
  button(control) {
    const element = placed('button', control);
    element.type = 'button';
    element.textContent = control.caption;
    return element;
  },
  radio(control, assets, groupOf) {
    return checkable(control, 'radio', groupOf.get(control.name));
  },
  checkbox(control) {
    return checkable(control, 'checkbox');
  },
  slider(control, assets, groupOf, layout) {
    const element = placed('input', control);
    element.type = 'range';
    element.min = layout.slider.min;
    element.max = layout.slider.max;
    element.step = 1;
    element.value = layout.slider.value;
    return element;
  },
};

// Builds every control into `form` and returns them by name.
export function buildWindow(layout, form, assets) {
  form.style.width = `${layout.width}px`;
  form.style.height = `${layout.height}px`;
  form.style.backgroundColor = layout.formColor;
  form.style.color = layout.captionColor;
  form.style.setProperty('--bevel-light', layout.bevelLight);
  form.style.setProperty('--bevel-shadow', layout.bevelShadow);
  form.style.setProperty('--font-pixels', `${layout.fontPixels}px`);
  form.style.setProperty('--pole-pixels', `${layout.polePixels}px`);
  form.style.fontFamily = `"${layout.fontFamily}", sans-serif`;
  document.title = layout.caption;

  // Radio buttons group by the table, not by their panels.
  const groupOf = new Map();
  layout.radioGroups.forEach((group, index) => group.forEach((name) => groupOf.set(name, `group${index}`)));

  const controls = new Map([[layout.name, form]]);
  for (const control of layout.controls) {
    const element = builders[control.kind](control, assets, groupOf, layout);
    controls.get(control.parent).append(element);
    controls.set(control.name, element);
  }
  layout.tabOrder.forEach((name, index) => {
    const element = controls.get(name);
    (element.querySelector('input') ?? element).tabIndex = index + 1;
  });
  return controls;
}
