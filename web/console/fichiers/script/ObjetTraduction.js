// stub
var ObjetTraduction = {};
var GTraductions = {add: function () {}, get: function () { return ""; }};
