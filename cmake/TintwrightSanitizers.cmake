if(TINTWRIGHT_SANITIZE)
    add_compile_options(-fsanitize=${TINTWRIGHT_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${TINTWRIGHT_SANITIZE})
endif()
