// stub
var Enumere_Direction = {};
