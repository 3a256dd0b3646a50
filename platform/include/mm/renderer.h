#pragma once

#include <stdint.h>
#include <sys/types.h>

// Media renderer: a connection holds named contexts; a context plays one file input on one audio
// output. Calls that take a context return -1 on failure; mmr_error_info then tells the reason
// (MMR_ERROR_NONE after a call that succeeded).

typedef struct mmr_connection mmr_connection_t;
typedef struct mmr_context mmr_context_t;

// String dictionaries of parameters. Every call that takes a dictionary consumes it; strm_dict_set
// returns the handle to use from then on (NULL when the key or value is NULL).
typedef struct strm_dict strm_dict_t;
strm_dict_t* strm_dict_new();
strm_dict_t* strm_dict_set(strm_dict_t* dict, const char* key, const char* value);
void strm_dict_destroy(strm_dict_t* dict);

// Error codes.
enum mmr_error_code {
    MMR_ERROR_NONE = 0,
    MMR_ERROR_UNKNOWN = 1,
    MMR_ERROR_INVALID_PARAMETER = 2,
    MMR_ERROR_INVALID_STATE = 3,
    MMR_ERROR_UNSUPPORTED_VALUE = 4,
    MMR_ERROR_UNSUPPORTED_MEDIA_TYPE = 5,
    MMR_ERROR_MEDIA_PROTECTED = 6,
    MMR_ERROR_UNSUPPORTED_OPERATION = 7,
    MMR_ERROR_READ = 8,
    MMR_ERROR_WRITE = 9,
    MMR_ERROR_MEDIA_UNAVAILABLE = 10,
    MMR_ERROR_MEDIA_CORRUPTED = 11,
    MMR_ERROR_OUTPUT_UNAVAILABLE = 12,
    MMR_ERROR_NO_MEMORY = 13,
    MMR_ERROR_RESOURCE_UNAVAILABLE = 14,
    MMR_ERROR_MEDIA_DRM_NO_RIGHTS = 15,
    MMR_ERROR_DRM_CORRUPTED_DATA_STORE = 16,
};

typedef struct mmr_error_info {
    uint32_t error_code;
} mmr_error_info_t;

// NULL name: the default connection. NULL with errno set on failure.
mmr_connection_t* mmr_connect(const char* name);
void mmr_disconnect(mmr_connection_t* connection);
// NULL with errno set on failure (EEXIST: a context of that name exists).
mmr_context_t* mmr_context_create(mmr_connection_t* connection, const char* name, uint32_t flags, mode_t mode);
int mmr_context_destroy(mmr_context_t* context);
const mmr_error_info_t* mmr_error_info(mmr_context_t* context);

// "audio:default" of type "audio"; returns the output id. Parameter: "volume", 0..100.
int mmr_output_attach(mmr_context_t* context, const char* url, const char* type);
int mmr_output_parameters(mmr_context_t* context, unsigned int output_id, strm_dict_t* parameters);
// A "file://" address of type "autolist" or "track"; returns the input id.
// Parameter: "repeat", "all" (loops for ever), "none" or "0".
int mmr_input_attach(mmr_context_t* context, const char* url, const char* type);
int mmr_input_parameters(mmr_context_t* context, strm_dict_t* parameters);
int mmr_play(mmr_context_t* context);
int mmr_stop(mmr_context_t* context);
