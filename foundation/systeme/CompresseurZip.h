// TCompresseurZip: the abstract zip compressor from which the archive and
// export code derives its zip writer. Only the three operations are fixed
// here; a derived compressor is made with Creer, which opens the archive
// once the derived object is complete.
#pragma once

#include <memory>
#include <utility>

#include "foundation/noyau/Chaine.h"

namespace tessaron {

class TStream;

class TCompresseurZip {
 public:
  virtual ~TCompresseurZip() = default;
  TCompresseurZip(const TCompresseurZip&) = delete;
  TCompresseurZip& operator=(const TCompresseurZip&) = delete;

  // Opens (names) the archive; with AForcerExtensionZip the name gets ".zip".
  // Nothing in the base class.
  virtual void SetNomFichierZip(const UString& ANomFichierZip, bool AForcerExtensionZip);
  // Adds the file ANomFichierDisque (ANomFichier when empty) under ANomFichier;
  // false when that file does not exist.
  virtual bool AjouterFichier(const UString& ANomFichier, bool AAvecBaseDirectory,
                              const UString& ANomFichierDisque) = 0;
  // Adds an entry from a stream; false in the base class.
  virtual bool AjouterFichierDepuisStream(const UString& ANomFichier, TStream& AStream,
                                          bool AAvecBaseDirectory);

  // Creates a compressor of class T and, when a name is given, opens it.
  template <class T, class... A>
  static std::unique_ptr<T> Creer(const UString& ANomFichierZip, bool AForcerExtensionZip,
                                  A&&... AArgs) {
    std::unique_ptr<T> r(new T(std::forward<A>(AArgs)...));
    if (!ANomFichierZip.empty()) r->SetNomFichierZip(ANomFichierZip, AForcerExtensionZip);
    return r;
  }

 protected:
  TCompresseurZip() = default;
};

}  // namespace tessaron
