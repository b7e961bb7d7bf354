// stub
function Main() {}
Main.prototype.start = function () {};
