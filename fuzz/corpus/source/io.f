      PROGRAM IO
      INTEGER IOS
      CHARACTER*80 LINE
      NAMELIST /LIST/ IOS, LINE
      OPEN (UNIT=10, FILE='data.txt', STATUS='OLD', IOSTAT=IOS, ERR=99)
      READ (10, '(A)', END=90) LINE
      READ (10, *) IOS
      READ 100, IOS
      WRITE (*, LIST)
      PRINT *, 'LINE: ', LINE(1:10), (IOS, I = 1, 3)
      INQUIRE (FILE='data.txt', EXIST=L)
      BACKSPACE 10
      REWIND (10)
      ENDFILE 10
      CLOSE (10)
   90 CONTINUE
   99 CONTINUE
  100 FORMAT (I5, 3HABC, 'Q', BN, BZ, SP, SS, TL3, TR2, T10, 2P, F8.2, $)
      ACCEPT 100, IOS
      TYPE 100, IOS
      PAUSE
      END
