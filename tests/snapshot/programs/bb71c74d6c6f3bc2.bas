
"text"
