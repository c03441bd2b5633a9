INPUT A ' comment
