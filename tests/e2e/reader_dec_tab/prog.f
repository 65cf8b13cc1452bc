	PROGRAM DEC
	X = 1.0 +
	1    2.0
10	Y = X
  	Z = 3.0
	0 = 4.0
	END
