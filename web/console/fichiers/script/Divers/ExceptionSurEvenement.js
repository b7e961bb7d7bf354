// stub
var ExceptionSurEvenement = {};
