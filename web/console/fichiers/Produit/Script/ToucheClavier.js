// stub
var ToucheClavier = {};
