// A library without a module id: LoadModule refuses it.
extern "C" __attribute__((visibility("default"))) int kordyn_plain_module()
{
    return 1;
}
