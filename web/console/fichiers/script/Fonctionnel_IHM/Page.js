// stub
var Page = {};
