// The values shared by the builders and extractors of archives: the kinds of
// annexed files of a base archive (a set held on 16 bits), the kinds of
// traversal of an extractor, the descriptor's name, and the one matcher of
// entry names against the masks of the locations.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/serialisation/InfoType.h"

namespace tessaron {

// The kinds of annexed files put into an archive of a base.
enum TypeFichierAnnexeArchive : uint8_t {
  FAA_Photos,
  FAA_LettresTypes,
  FAA_CourriersArchives,
  FAA_DocumentsJoints,
  FAA_InternetCategorie,
  FAA_JournalEvt,
  FAA_FichierProfils,
  FAA_QCM,
  FAA_BaseEnMemoireDirecte
};
TS_DECRIRE_ENUM(TypeFichierAnnexeArchive, FAA_Photos, FAA_LettresTypes, FAA_CourriersArchives,
                FAA_DocumentsJoints, FAA_InternetCategorie, FAA_JournalEvt, FAA_FichierProfils,
                FAA_QCM, FAA_BaseEnMemoireDirecte)
using TypeFichiersAnnexesArchives = TEnsemble<TypeFichierAnnexeArchive, 0, 8>;

class TMethodesFichiersAnnexesArchives {
 public:
  // The two bytes of the set in the low half, the high half zero (1 photos
  // ... 256 base in memory; 511 everything).
  static uint32_t EnsembleEnCardinal(const TypeFichiersAnnexesArchives& AEnsemble);
  // The low two bytes of AValeur as a set.
  static TypeFichiersAnnexesArchives CardinalEnEnsemble(uint32_t AValeur);
};

enum TypeParcoursExtraction : uint8_t {
  TPE_PourAnalyseCoherence,
  TPE_PourExtraction,
  TPE_PourMiseTags,
  TPE_PourSimulation
};

// The descriptor entry, last at the root of every archive.
inline constexpr char16_t KNomDescriptifArchive[] = u"ContenuArchive.xml";
// The destination of a location restored into a memory stream.
inline constexpr char16_t KDestinationStream[] = u"DESTINATIONSTREAM";

// An entry name as read: "\" becomes "/".
UString NomEntreeArchiveNormalise(UStringView ANom);
// Whether the normalised name ANom matches AMasque ("\" read as "/"),
// without regard to case: "*" stands for any characters, "/" included (any
// depth), "?" for one; "*.*" also matches a name without a dot.
bool CorrespondMasqueArchive(UStringView ANom, UStringView AMasque);

}  // namespace tessaron

namespace tessaron {

// An entry of the event journals in the category "Base" (none registered: nothing).
void JournaliserArchive(const UString& APriorite, const UString& ATexte, const UString& ATitre);

}  // namespace tessaron
