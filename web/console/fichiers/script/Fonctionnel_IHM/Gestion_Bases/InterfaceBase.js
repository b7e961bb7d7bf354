// stub
var InterfaceBase = {};
