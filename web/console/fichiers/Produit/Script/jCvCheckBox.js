// stub
var jCvCheckBox = {};
