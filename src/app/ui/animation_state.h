#pragma once

/// The names of the states of an animation that opens, loops and closes.
namespace plexo::app::AnimationState {

inline constexpr char kStart[] = "Start";
inline constexpr char kLoop[] = "Loop";
inline constexpr char kEnd[] = "End";

}  // namespace plexo::app::AnimationState
