// stub
var RequeteAjax = {};
