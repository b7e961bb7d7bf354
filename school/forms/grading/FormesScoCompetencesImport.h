// The national competence framework delivered beside the program
// ("competences.xml") and its import into a school base: levels, pillars,
// their links to levels, elements, competences and sub-items, their order
// clashes and the deletion of what the file lacks. The importer is tied to
// its base: the factory forgets it when that base is freed.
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

// The name of the trace that receives the importer's debugging lines; no
// line is written when no trace of that name exists.
inline constexpr const char16_t* KTraceDebugCompetences = u"Debug";

class TImportateurCompetences : public TObjetInterfacable,
                                public virtual IConvertisseurPostLecture {
 public:
  TS_CLASSE(TImportateurCompetences, TObjetInterfacable)
  TS_INTERFACES(IConvertisseurPostLecture)
  // ABase is not owned (the factory forgets the importer when it goes).
  TImportateurCompetences(TBaseXiSco* ABase, TFichierCompetences AFichier);
  TBaseXiSco* Base() const { return FBase; }

  // The levels of the file (every Palier), created or brought up to it;
  // then the elements without a level get the level "P3".
  void ImporterPaliers();
  // Levels, then pillars with their level links, elements (AProfondeur >= 1),
  // competences (>= 2) and sub-items (>= 3, by AModeSousItems: 0 loaded,
  // 1 loaded unless pupils' results use the relation's sub-items, 2 never
  // loaded), then, with ASuppression, the deletion of what the file lacks.
  // Returns the number of pillars of the file. The forced flag is on while
  // it runs and off at its end.
  int32_t ImporterTout(int32_t AProfondeur, bool ASuppression, int32_t AModeSousItems);
  // The pillars of code ACode (exact) with what lies below them down to
  // AProfondeur; sub-items loaded, nothing deleted, the forced flag as set.
  void ImporterPilier(const UString& ACode, int32_t AProfondeur);
  // As a post-read converter: the whole import with the deletion flag,
  // sub-items loaded unless results use them.
  void Convertir(IPtr<IErreur>& AErreur) override;

  // Which record gives way in a clash of display order.
  bool AOlderOrdreWins = false;
  // False: an existing record from the file (DepuisXML) is left unchanged.
  bool Force = false;
  bool Suppression = true;

 private:
  struct TContexteLien;
  void ViderRencontres();
  void ImporterPiliers(const UString* ACode, int32_t AProfondeur, int32_t AModeSousItems);
  // A pillar the import leaves as it is: it and what lies below it count
  // as met.
  void GarderPilier(uint32_t ANumeroPilier);
  void ImporterLiens(const TFichierCompetences::TPilier& APilier, uint32_t ANumeroPilier,
                     int32_t AProfondeur, int32_t AModeSousItems);
  void ImporterElements(const TFichierCompetences::TLien& ALien, const TContexteLien& AContexte,
                        int32_t AProfondeur, int32_t AModeSousItems);
  void ImporterCompetences(const TFichierCompetences::TElement& AElement, uint32_t ANumeroElement,
                           const TContexteLien& AContexte, int32_t AProfondeur,
                           int32_t AModeSousItems);
  void DeciderSousItems(const TFichierCompetences::TCompetence& ACompetence,
                        uint32_t ANumeroCompetence, const TContexteLien& AContexte,
                        int32_t AModeSousItems);
  void ChargerSousItems(const TFichierCompetences::TCompetence& ACompetence,
                        uint32_t ANumeroCompetence, const TContexteLien& AContexte);
  void Supprimer();
  TBaseXiSco* FBase;
  std::set<uint32_t> FPaliersRencontres, FPiliersRencontres, FRelationsRencontrees,
      FElementsRencontres, FCompetencesRencontrees, FSousItemsRencontres;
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
