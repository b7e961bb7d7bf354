// stub
var Main = {};
