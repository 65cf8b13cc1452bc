C====>Begin Module ITEMS      File continued.f    All variables
C
C     Argument variables
C
      DOUBLE PRECISION    V(*)
C
      INTEGER             LDWORKA,     NCOLUMNS
C
      REAL                
     x                    WORKSPACEA(LDWORKA+NCOLUMNS*2-1,NCOLUMNS+LDWOR
     xKA)
     x,                   WORKSPACEB(LDWORKA*NCOLUMNS+LDWORKA*NCOLUMNS+N
     xCOLUMNS+7,LDWORKA*NCOLUMNS+LDWORKA*NCOLUMNS+1,2:NCOLUMNS+3,*)
C
C     Local variables
C
      DOUBLE PRECISION    SHORT1(3),   SHORT2(4,5), X,           Y
     x,                   Z
C
      REAL                AFTER1(LDWORKA+NCOLUMNS+LDWORKA+NCOLUMNS+7)
     x,                   AFTER2
     x,                   AFTER3(LDWORKA+NCOLUMNS+LDWORKA+NCOLUMNS)
     x,                   AFTER4(NCOLUMNS)
C
C====>End Module   ITEMS      File continued.f 
