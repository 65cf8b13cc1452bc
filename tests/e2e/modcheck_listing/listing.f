C     A function with an entry point, externals, an intrinsic, a statement
C     function, a common block, a namelist and variables of every kind.
      FUNCTION TOTAL(V, N, LABEL)
      INTEGER N
      REAL V(N, 2)
      CHARACTER*(*) LABEL
      CHARACTER*1 SIGN
      CHARACTER*80 LINE
      REAL*8 ACC
      DOUBLE PRECISION ACCD
      LOGICAL DONE
      COMMON /STATE/ COUNT
      NAMELIST /OUT/ ACC, N
      HALF(Q) = Q / 2.0
      ACC = 0.0
      DO 10 I = 1, N
         ACC = ACC + SQRT(V(I, 1)) + HALF(V(I, 2)) + EXTF(I)
   10 CONTINUE
      SIGN = '+'
      LINE = LABEL // SIGN
      CALL SHOW(LINE)
      WRITE (*, OUT)
      TOTAL = ACC
      RETURN
      ENTRY PARTS(V, N)
      PARTS = 0.0
      END

      PROGRAM RUN
      REAL V(4, 2), T
      DATA V / 8 * 1.0 /
      T = TOTAL(V, 4, 'ROW')
      WRITE (*, *) T
      END

      BLOCK DATA INIT
      COMMON /STATE/ COUNT
      DATA COUNT / 0.0 /
      END
