(function ($) { $.fn.plugin = function () { return this; }; })(jQuery)
