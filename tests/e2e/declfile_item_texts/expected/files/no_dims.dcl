C====>Begin Module ITEMS      File no_dims.f      All variables
C
C     Argument variables
C
      DOUBLE PRECISION    V
C
      INTEGER             LDWORKA,     NCOLUMNS
C
      REAL                WORKSPACEA,  WORKSPACEB
C
C     Local variables
C
      DOUBLE PRECISION    SHORT1,      SHORT2,      X,           Y
      DOUBLE PRECISION    Z
C
      REAL                AFTER1,      AFTER2,      AFTER3,      AFTER4
C
C====>End Module   ITEMS      File no_dims.f   
