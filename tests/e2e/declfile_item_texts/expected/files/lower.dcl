C====>Begin Module ITEMS      File lower.f        All variables
C
C     Argument variables
C
      DOUBLE PRECISION    v(*)
C
      INTEGER             ldworka,     ncolumns
C
      REAL                
     x                    workspacea(ldworka+ncolumns*2-1,ncolumns+ldwor
     xka)
      REAL                
     x                    workspaceb(ldworka*ncolumns+ldworka*ncolumns+n
     xcolumns+7,ldworka*ncolumns+ldworka*ncolumns+1,2:ncolumns+3,*)
C
C     Local variables
C
      DOUBLE PRECISION    short1(3),   short2(4,5), x,           y
      DOUBLE PRECISION    z
C
      REAL                after1(ldworka+ncolumns+ldworka+ncolumns+7)
      REAL                after2
      REAL                after3(ldworka+ncolumns+ldworka+ncolumns)
      REAL                after4(ncolumns)
C
C====>End Module   ITEMS      File lower.f     
