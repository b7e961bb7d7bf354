// stub
var MoteurAjax = {};
