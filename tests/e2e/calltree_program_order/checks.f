C     Checks on values, reached through an entry point.
      SUBROUTINE VALUES(X)
      REAL X
      X = ABS(X)
      RETURN
      ENTRY CHECKVALUES(X)
      IF (X .LT. 0.0) CALL ABORTRUN
      END

      SUBROUTINE ABORTRUN
      STOP 'NEGATIVE'
      END
