END ' done
