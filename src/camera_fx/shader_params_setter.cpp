/*
 * Walks the parameter list once at start and writes each entry to the object's own material,
 * either as a colour picked by the object's id or as a float shifted by it. Params, Values and
 * ValuesAddID are matched by index.
 */
#include "camera_fx/shader_params_setter.h"

#include "engine/base/random.h"
#include "engine/render/renderer.h"

namespace {

const Name INSTANCE_COLOR = "_InstColor";

}  // namespace

void ShaderParamsSetter::Describe(TypeInfo<ShaderParamsSetter>& type) {
    type.Fields(MEMBER(Params), MEMBER(Values), MEMBER(ValuesAddID), MEMBER(colors));
}
REGISTER_COMPONENT(ShaderParamsSetter);

void ShaderParamsSetter::OnStart() {
    Material& material = GetComponent<Renderer>()->GetMaterial();
    const uint32_t id = Object().Id().slot;
    for (size_t i = 0; i < Params.size(); ++i) {
        // The id seeds the generator, so the same id picks the same colour from the same list.
        if (Params[i] == INSTANCE_COLOR) {
            // Scrambled, because the ids of a row of copies come in even strides.
            material.SetColor(Params[i],
                              colors.at(RandomGenerator(id).Range(0, static_cast<int>(colors.size()))));
        } else {
            // ValuesAddID may be shorter than Params. A value of 1 with 0.1 here gives 1.3 for id
            // 3.
            const float offset = i < ValuesAddID.size() ? ValuesAddID[i] * static_cast<float>(id) : 0;
            material.SetFloat(Params[i], Values.at(i) + offset);
        }
    }
}

void ShaderParamsSetter::Validate() const {
    for (size_t i = 0; i < Params.size(); ++i) {
        // A colour parameter needs no value but still takes up an index, so a float listed after
        // it reads the next entry of Values.
        if (Params[i] == INSTANCE_COLOR ? colors.empty() : i >= Values.size())
            Complain("needs a value for every parameter, and colors for _InstColor");
    }
}
