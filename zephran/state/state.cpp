#include "state.h"

namespace zephran {

SharedState G;

}  // namespace zephran
