// stub
var RemplacementBaseCourante = {};
