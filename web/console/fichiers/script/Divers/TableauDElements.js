// stub
var TableauDElements = {};
