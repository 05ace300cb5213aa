// The scan lands here.
