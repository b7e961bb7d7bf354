// The national competence framework delivered beside the program
// ("competences.xml") and its import into a school base: levels, pillars
// and their order clashes. The importer is tied to its base: the factory
// forgets it when that base is freed.
#pragma once

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

#include "database/DictionnaireConvertisseurs.h"
#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TBaseXiSco;

TS_DECLARER_EXCEPTION(EFileNotFoundException, Exception);

// The file as read: levels and pillars by element name, the rest by
// position; an absent attribute is empty.
struct TFichierCompetences {
  struct TPalier {
    UString IDPalier, Libelle, Ordre, EquivalenceCadreEuropeen, IdLPC;
  };
  struct TSousItem {
    UString Libelle, Code, Ordre, Optionnel, ID;
    bool AvecCode = false;
  };
  struct TCompetence {
    UString ID, Ordre, CodeReference, LibelleEtendu, IdLPC;
    std::vector<TSousItem> SousItems;
  };
  struct TElement {
    UString Ordre, Libelle, CodeReference;
    std::vector<TCompetence> Competences;
  };
  struct TLien {
    UString IDPalier, LectureSeule, ReferenceBO, IdLPC, CodeNOTANET;
    std::vector<TElement> Elements;
  };
  struct TPilier {
    UString Code, Libelle, LibelleCourt, Ordre;
    std::vector<TLien> Liens;
  };
  std::vector<TPalier> Paliers;
  std::vector<TPilier> Piliers;

  // The largest file read.
  static constexpr size_t KTailleMaximale = 16u << 20;
  // Raises EConvertError for a file above the size (before parsing) or that
  // does not parse. Document type declarations and entities are not used.
  static TFichierCompetences Lire(std::string_view AOctets);
  // Raises EFileNotFoundException when the file does not exist.
  static TFichierCompetences LireFichier(const UString& AChemin);
};

// A decimal integer text: its value, else ADefaut.
int32_t EntierDepuisTexte(UStringView ATexte, int32_t ADefaut = 0);

class TImportateurCompetences : public TObjetInterfacable,
                                public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TImportateurCompetences, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  // ABase is not owned (the factory forgets the importer when it goes).
  TImportateurCompetences(TBaseXiSco* ABase, TFichierCompetences AFichier);
  TBaseXiSco* Base() const { return FBase; }

  // The levels of the file (every Palier), created or brought up to it.
  void ImporterPaliers();
  // Levels, then pillars (their links, elements, competences and sub-items
  // are not imported yet), then, with ASuppression, the deletion of the
  // levels and pillars that the file lacks and no relation names. Returns
  // the number of pillars of the file. The forced flag is on while it runs
  // and off at its end.
  int32_t ImporterTout(int32_t AProfondeur, bool ASuppression, int32_t AModeSousItems);
  // As a post-read converter: the whole import with the deletion flag.
  void Convertir(IPtr<IErreur>& AErreur) override;

  // Which record gives way in a clash of display order.
  bool AOlderOrdreWins = false;
  // False: an existing record from the file (DepuisXML) is left unchanged.
  bool Force = false;
  bool Suppression = true;

 private:
  void ImporterPiliers();
  void Supprimer();
  TBaseXiSco* FBase;
  std::set<uint32_t> FPaliersRencontres, FPiliersRencontres;
  TFichierCompetences FFichier;
};

// The process-wide importer, for one base at a time.
class TImportateurCompetenceFactrory {
 public:
  // The importer of ABase over "competences.xml" of the program's folder
  // (created, or replacing another base's), its flags set; nil when none can
  // be made (no file, unreadable file: swallowed).
  static IPtr<TImportateurCompetences> GetImportateurCompetence(TBaseXiSco* ABase,
                                                                bool AOlderOrdreWins,
                                                                bool AImportSocleComm);
  // Forgets the importer when it is ABase's.
  static void ResetFImportateur(TBaseXiSco* ABase);
  // The file the factory reads (tests point it elsewhere); empty: the
  // program's folder's "competences.xml".
  static UString& CheminFichier();
};

}  // namespace tessaron
