#pragma once

/// `All` is no game: it stands for any of them in a quest.
enum class TypeMiniGame { All = -1, None, Sapper, MatchCards, Snail, Ant, SnowmenDress, Runner, WhackAMole };
enum class TypeComplexity { None, Easy, Medium, Hard };
enum class TypeEndGame { None, Win, Lose, Draw };

class FieldValue;

/// By member name, `All` included.
void ReadField(const FieldValue& source, TypeMiniGame& game);
