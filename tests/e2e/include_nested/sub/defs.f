      REAL X
      INCLUDE 'more.f'
