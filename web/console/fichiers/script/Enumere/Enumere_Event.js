// The browser events the pages listen to.
var EEvent = {
  click: "click",
  dblclick: "dblclick",
  change: "change",
  keyup: "keyup",
  keydown: "keydown",
  input: "input",
  contextmenu: "contextmenu",
  mouseover: "mouseover",
  mouseout: "mouseout"
};
