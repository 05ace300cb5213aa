// The settings archive lands here.
