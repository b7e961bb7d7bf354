// The order of a fixed number of elements, as a tree control shows its
// ordered siblings: position i holds the number of the element shown there,
// -1 when none. The console's tree keeps one per group of ordered siblings and
// moves its elements by drag and drop or by its up and down arrows; the
// exchange layer stores it.
#pragma once

#include <vector>

namespace tessaron {

class TOrdresNodeTreeControl {
 public:
  // ALength positions, each holding -1 (a negative length gives none).
  explicit TOrdresNodeTreeControl(int ALength);

  // Every position back to -1.
  void Vider();
  // The same positions and elements as AOrdres (the count included).
  void Copie(const TOrdresNodeTreeControl& AOrdres);

  // The element at position AOrdre. ERangeError outside 0 .. Count - 1.
  int GetElement(int AOrdre) const;
  // Puts AValue at position AOrdre. ERangeError outside 0 .. Count - 1.
  void SetElement(int AOrdre, int AValue);
  // The first position holding AElement, or -1.
  int GetOrdre(int AElement) const;

  // Moves AEltOrigine to just before (AAvantCible) or just after AEltCible,
  // the elements between shifting by one. False, nothing changed, when either
  // element is absent (a negative number is never present), when both are at
  // one position, or when the order would stay the same.
  bool Inserer(int AEltOrigine, int AEltCible, bool AAvantCible);

  int Count() const { return FNombreElements; }

 private:
  int FNombreElements;
  std::vector<int> FListe;
};

}  // namespace tessaron
