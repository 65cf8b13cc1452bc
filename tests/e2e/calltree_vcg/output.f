C     Output, with an entry point that also reports.
      SUBROUTINE OUTPUT(X)
      REAL X
      WRITE (*, *) X
      RETURN
      ENTRY REPORT(X)
      WRITE (*, *) 'REPORT', X
      IF (X .LT. 0.0) CALL ABORTRUN
      END

      SUBROUTINE SPARE
      CALL OUTPUT(0.0)
      END
