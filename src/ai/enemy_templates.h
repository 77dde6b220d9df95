#pragma once

#include <string>
#include <vector>

class GameObject;

/// What an enemy's template must hold for its brain and its special moves to work. Without it they do not
/// fail: they simply never happen. `greenward-lab validate` holds every template to it.
namespace EnemyTemplates {

/// Empty when the template is fit, or is no enemy and no attack of one.
std::vector<std::string> Problems(const GameObject& figure);

}  // namespace EnemyTemplates
