// The general switches of a school base: display options, the base's
// comment, the HTML root file, the weeks locked against change and their
// automatic closing, streams, enterprises, the digital workspace, unanswered
// roll calls, lunch, the default grading-service layout, password rules,
// report-book layouts and a few grading features. Stored block "PCF": 81
// bytes plus the UTF-8 bytes of its two texts. Numbers start at 1; 17 and 18
// are retired. The set only stores FichierRacineHTML: whoever opens it goes
// through TPath::CheminVerifie.
#pragma once

#include <array>
#include <cstdint>

#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresDecrits.h"
#include "valeurs/MethodesSetOf.h"

namespace tessaron {

// The values are used as subscripts, so they must stay consecutive from 0. A third meal would also
// need a larger array, a larger index count in the description table and another default.
enum TypeGenreRepasEleve : uint8_t { RepasMidi, RepasSoir };
// Repeats the enumerators by hand, so a value added to the enum has to be added here as well.
TS_DECRIRE_ENUM(TypeGenreRepasEleve, RepasMidi, RepasSoir)

enum TypeGenreServiceParDefaut : uint8_t {
  // These values, 0 to 10, are the positions in FParametresServiceParDefaut and the index given to
  // parameter 16. Inserting one in the middle would make existing indices designate another
  // setting, so the order matters as much as the names.
  gsdAvecSousServices,
  gsdAvecMoyennesSousServices,
  gsdAvecMoyenneMatiere,
  // Position 3, one of the three kinds that start switched off; the others are positions 7 and 10.
  gsdAppreciationParSousService,
  gsdProfResponsable,
  gsdAfficherProfServiceSansSousServices,
  gsdAfficherProfServiceMonoEnseignant,
  gsdToutProfSurLigneResponsable,
  gsdProfSousMatiere,
  gsdMatiereSousService,
  gsdMatiereProfSurMemeLigne
};
// The list has the same 11 names in the same order as the enum. KNombreGenresServiceParDefaut
// below is a literal and does not follow from either, so all three are edited together.
TS_DECRIRE_ENUM(TypeGenreServiceParDefaut, gsdAvecSousServices, gsdAvecMoyennesSousServices,
                gsdAvecMoyenneMatiere, gsdAppreciationParSousService, gsdProfResponsable,
                gsdAfficherProfServiceSansSousServices, gsdAfficherProfServiceMonoEnseignant,
                gsdToutProfSurLigneResponsable, gsdProfSousMatiere, gsdMatiereSousService,
                gsdMatiereProfSurMemeLigne)
inline constexpr int32_t KNombreGenresServiceParDefaut = 11;

// The value goes out as an int32_t through LireChamp and comes back by a cast in EcrireChamp, so
// renumbering would change the meaning of values already written. The description table names the
// first and last modes, and a mode added at the end must replace ECTSSeuil there.
enum TypeModeCalculECTS : uint8_t { ECTSRatio, ECTSSeuil };
TS_DECRIRE_ENUM(TypeModeCalculECTS, ECTSRatio, ECTSSeuil)

enum TypeOptionGenerationMotDePasse : uint8_t {
  // The options are independent of each other and are kept as a set, not as a single choice. The
  // set crosses the parameter interface as one cardinal, so the position of each option matters
  // for values already written.
  OGMDP_AvecAuMoinsUneLettre,
  OGMDP_AvecAuMoinsUnChiffre,
  OGMDP_AvecAuMoinsUnCaractereSpecial,
  OGMDP_AvecMelangeMinusculeMajuscule,
  // The only option that the defaults switch on.
  OGMDP_AvecControleIdentifiantDifferent
};
// The set type and its conversion helper below are both instantiated on this enum, so its
// description has to name all five options.
TS_DECRIRE_ENUM(TypeOptionGenerationMotDePasse, OGMDP_AvecAuMoinsUneLettre,
                OGMDP_AvecAuMoinsUnChiffre, OGMDP_AvecAuMoinsUnCaractereSpecial,
                OGMDP_AvecMelangeMinusculeMajuscule, OGMDP_AvecControleIdentifiantDifferent)
using TypeOptionsGenerationMotDePasse = TypeEnsembleDe<TypeOptionGenerationMotDePasse>;

// All three options are on by default. An option added here stays off by default until
// InitialiserValeursParDefaut lists it.
enum TypeOptionMaquetteLivretScolaireStandard : uint8_t {
  OMLST_AvecMoyenneAnnuelle,
  OMLST_AvecAppreciationsParPeriode,
  OMLST_AvecMoyenneGenerale
};
// Must name the same options as the enum above it.
TS_DECRIRE_ENUM(TypeOptionMaquetteLivretScolaireStandard, OMLST_AvecMoyenneAnnuelle,
                OMLST_AvecAppreciationsParPeriode, OMLST_AvecMoyenneGenerale)
using TypeOptionsMaquetteLivretScolaireStandard =
    TypeEnsembleDe<TypeOptionMaquetteLivretScolaireStandard>;

// A set with a single possible option, handled like the two larger ones, so that adding an option
// needs no change in the accessors or in the two field switches.
enum TypeOptionMaquetteLivretScolaireOfficiel : uint8_t { OMLSO_AvecAutresDisciplines };
// Grows together with the enum; at present there is one name to list.
TS_DECRIRE_ENUM(TypeOptionMaquetteLivretScolaireOfficiel, OMLSO_AvecAutresDisciplines)
using TypeOptionsMaquetteLivretScolaireOfficiel =
    TypeEnsembleDe<TypeOptionMaquetteLivretScolaireOfficiel>;

using TMethodesOptionsGenerationMotDePasse = TMethodesSetOf<TypeOptionGenerationMotDePasse>;
using TMethodesOptionsMaquetteLivretScolaireStandard =
    TMethodesSetOf<TypeOptionMaquetteLivretScolaireStandard>;
using TMethodesOptionsMaquetteLivretScolaireOfficiel =
    TMethodesSetOf<TypeOptionMaquetteLivretScolaireOfficiel>;

// The read-only view of the switches. Inheritance is virtual because the writable interface
// derives from this one and the class lists both among its interfaces; the class then contains a
// single shared base.
struct IParametresConfiguration : public virtual IInterface {
  // This identifier distinguishes the read-only view from the writable one, so the two must stay
  // different.
  TS_INTERFACE(IParametresConfiguration, "{64490817-97EF-4B02-B69E-8CEC3571C89D}");
  virtual bool GetAfficherSequences() const = 0;
  virtual bool GetDisciplineProfesseurAffichee() const = 0;
  virtual UString GetCommentaireBase() const = 0;
  virtual UString GetFichierRacineHTML() const = 0;
  // Returned by value: altering the result locks nothing until it is handed to
  // SetDomaineVerrouSemaines.
  virtual TypeDomaine GetDomaineVerrouSemaines() const = 0;
  virtual bool GetClotureAutomatiqueVerrouSemaines() const = 0;
  virtual bool GetNomFichierDOS() const = 0;
  virtual bool GetCompresserFichierDeNotes() const = 0;
  virtual bool GetGestionFilieres() const = 0;
  virtual int32_t GetTailleMaxDocJointEtablissement() const = 0;
  virtual uint32_t GetNumeroCourrier() const = 0;
  virtual bool GetGestionEntrepriseActive() const = 0;
  virtual bool GetGestionENTActive() const = 0;
  virtual bool GetGestionAppelsNonFaits() const = 0;
  // One boolean per meal, not one for the whole feature.
  virtual bool GetActivationGestionDemiPension(TypeGenreRepasEleve AGenreRepas) const = 0;
  virtual bool GetParametresServiceParDefaut(TypeGenreServiceParDefaut AGenre) const = 0;
  virtual bool GetVerrouillerCDTVises() const = 0;
  virtual bool GetSemainesCalendaires() const = 0;
  virtual bool GetGestionB2I() const = 0;
  virtual bool GetGestionECTS() const = 0;
  virtual bool GetMiseAJourBrevet() const = 0;
  virtual int32_t GetTailleMinMotDePasse() const = 0;
  virtual bool GetGestionGAEVDansMalvero() const = 0;
  virtual bool GetGestionAffectationRessourcesDansKIV() const = 0;
  virtual TDateTime GetDateEffetMinimum() const = 0;
  virtual TypeModeCalculECTS GetModeCalculECTS() const = 0;
  // The set is also a copy, so adding an option to it has no effect on the stored parameter.
  virtual TypeOptionsGenerationMotDePasse GetOptionsGenerationMotDePasse() const = 0;
  virtual TypeOptionsMaquetteLivretScolaireStandard GetOptionsMaquetteLivretScolaireStandard()
      const = 0;
  virtual TypeOptionsMaquetteLivretScolaireOfficiel GetOptionsMaquetteLivretScolaireOfficiel()
      const = 0;
};

// Extends the read-only view with one setter per parameter. Code that receives only
// IParametresConfiguration cannot change a switch through it.
struct IParametresConfigurationRW : public virtual IParametresConfiguration {
  TS_INTERFACE(IParametresConfigurationRW, "{97FBD38F-62B3-48A8-AEFA-7DAE024E4265}");
  virtual void SetAfficherSequences(bool A) = 0;
  virtual void SetDisciplineProfesseurAffichee(bool A) = 0;
  virtual void SetCommentaireBase(const UString& A) = 0;
  virtual void SetFichierRacineHTML(const UString& A) = 0;
  // Takes the complete new domain. To lock one more week, read the current domain, add the week
  // and pass the result; passing the new week alone unlocks the others.
  virtual void SetDomaineVerrouSemaines(const TypeDomaine& A) = 0;
  virtual void SetClotureAutomatiqueVerrouSemaines(bool A) = 0;
  virtual void SetNomFichierDOS(bool A) = 0;
  virtual void SetCompresserFichierDeNotes(bool A) = 0;
  virtual void SetGestionFilieres(bool A) = 0;
  virtual void SetTailleMaxDocJointEtablissement(int32_t A) = 0;
  virtual void SetNumeroCourrier(uint32_t A) = 0;
  virtual void SetGestionEntrepriseActive(bool A) = 0;
  virtual void SetGestionENTActive(bool A) = 0;
  virtual void SetGestionAppelsNonFaits(bool A) = 0;
  // Affects the given meal only, so switching both takes two calls.
  virtual void SetActivationGestionDemiPension(TypeGenreRepasEleve AGenreRepas, bool A) = 0;
  virtual void SetParametresServiceParDefaut(TypeGenreServiceParDefaut AGenre, bool A) = 0;
  virtual void SetVerrouillerCDTVises(bool A) = 0;
  virtual void SetSemainesCalendaires(bool A) = 0;
  virtual void SetGestionB2I(bool A) = 0;
  virtual void SetGestionECTS(bool A) = 0;
  virtual void SetMiseAJourBrevet(bool A) = 0;
  virtual void SetTailleMinMotDePasse(int32_t A) = 0;
  virtual void SetGestionGAEVDansMalvero(bool A) = 0;
  virtual void SetGestionAffectationRessourcesDansKIV(bool A) = 0;
  virtual void SetDateEffetMinimum(TDateTime A) = 0;
  virtual void SetModeCalculECTS(TypeModeCalculECTS A) = 0;
  // Replaces the whole set: an option absent from A is switched off.
  virtual void SetOptionsGenerationMotDePasse(const TypeOptionsGenerationMotDePasse& A) = 0;
  virtual void SetOptionsMaquetteLivretScolaireStandard(
      const TypeOptionsMaquetteLivretScolaireStandard& A) = 0;
  virtual void SetOptionsMaquetteLivretScolaireOfficiel(
      const TypeOptionsMaquetteLivretScolaireOfficiel& A) = 0;
};

// Holds one typed field per parameter and gives the base class numbered access to them through
// LireChamp and EcrireChamp. Most getters read the field directly, while the setters all call
// ModifierParametre. The fields are assigned in two places only, EcrireChamp and
// InitialiserValeursParDefaut.
class TParametresConfiguration : public TParametresDecrits,
                                 public virtual IParametresConfigurationRW {
 public:
  TS_CLASSE(TParametresConfiguration, TParametresDecrits)
  TS_INTERFACES(IParametresConfiguration, IParametresConfigurationRW)

  // Parameter numbers, as recorded.
  enum : int32_t {
    // The following numbers are implicit, so each one depends on its position:
    // NoParametresServiceParDefaut is the 16th. Inserting or removing a line would renumber all
    // those after it, up to the next explicit value.
    NoAfficherSequences = 1,
    NoDisciplineProfesseurAffichee,
    NoCommentaireBase,
    NoFichierRacineHTML,
    NoDomaineVerrouSemaines,
    NoClotureAutomatiqueVerrouSemaines,
    NoNomFichierDOS,
    NoCompresserFichierDeNotes,
    NoGestionFilieres,
    NoTailleMaxDocJointEtablissement,
    NoNumeroCourrier,
    NoGestionEntrepriseActive,
    NoGestionENTActive,
    NoGestionAppelsNonFaits,
    NoActivationGestionDemiPension,
    NoParametresServiceParDefaut,
    // The explicit 19 jumps over the retired numbers. Without it this entry would become 17, and
    // all the later ones would move down by two.
    NoVerrouillerCDTVises = 19,
    NoSemainesCalendaires,
    NoGestionB2I,
    NoGestionECTS,
    NoMiseAJourBrevet,
    NoTailleMinMotDePasse,
    NoGestionGAEVDansMalvero,
    NoGestionAffectationRessourcesDansKIV,
    NoDateEffetMinimum,
    NoModeCalculECTS,
    NoOptionsGenerationMotDePasse,
    NoOptionsMaquetteLivretScolaireStandard,
    // This is 31; a new parameter goes after it and takes 32.
    NoOptionsMaquetteLivretScolaireOfficiel
  };
  // Only InitialiserValeursParDefaut puts this text in the field. Emptying the comment through the
  // setter is not turned back into this default by the getter.
  static constexpr const char16_t* CCommentaireBaseParDefaut =
      u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.";

  // Keeps AAnnee, which outlives the set, for the automatic locking.
  explicit TParametresConfiguration(TParametresAnnee* AAnnee,
                                    bool ALibererSurDerniereReference = false)
      : TParametresDecrits(ALibererSurDerniereReference), FAnnee(AAnnee) {}

  // Static, so the parameters can be described without creating a set or having a year at hand.
  static const TypeDescriptionJeu& DescriptionConfiguration();
  // Gives the base class the shared table, the same object for each instance.
  const TypeDescriptionJeu& Description() const override { return DescriptionConfiguration(); }

  // A direct field read, with no lookup by number; this is the pattern of the getters other than
  // the two indexed ones.
  bool GetAfficherSequences() const override { return FAfficherSequences; }
  bool GetDisciplineProfesseurAffichee() const override { return FDisciplineProfesseurAffichee; }
  UString GetCommentaireBase() const override { return FCommentaireBase; }
  UString GetFichierRacineHTML() const override { return FFichierRacineHTML; }
  TypeDomaine GetDomaineVerrouSemaines() const override { return FDomaineVerrouSemaines; }
  bool GetClotureAutomatiqueVerrouSemaines() const override {
    return FClotureAutomatiqueVerrouSemaines;
  }
  bool GetNomFichierDOS() const override { return FNomFichierDOS; }
  bool GetCompresserFichierDeNotes() const override { return FCompresserFichierDeNotes; }
  bool GetGestionFilieres() const override { return FGestionFilieres; }
  int32_t GetTailleMaxDocJointEtablissement() const override {
    return FTailleMaxDocJointEtablissement;
  }
  uint32_t GetNumeroCourrier() const override { return FNumeroCourrier; }
  bool GetGestionEntrepriseActive() const override { return FGestionEntrepriseActive; }
  bool GetGestionENTActive() const override { return FGestionENTActive; }
  bool GetGestionAppelsNonFaits() const override { return FGestionAppelsNonFaits; }
  // Defined in the source file, since it reads by number and index instead of returning a field.
  bool GetActivationGestionDemiPension(TypeGenreRepasEleve AGenreRepas) const override;
  bool GetParametresServiceParDefaut(TypeGenreServiceParDefaut AGenre) const override;
  bool GetVerrouillerCDTVises() const override { return FVerrouillerCDTVises; }
  bool GetSemainesCalendaires() const override { return FSemainesCalendaires; }
  bool GetGestionB2I() const override { return FGestionB2I; }
  bool GetGestionECTS() const override { return FGestionECTS; }
  bool GetMiseAJourBrevet() const override { return FMiseAJourBrevet; }
  int32_t GetTailleMinMotDePasse() const override { return FTailleMinMotDePasse; }
  bool GetGestionGAEVDansMalvero() const override { return FGestionGAEVDansMalvero; }
  bool GetGestionAffectationRessourcesDansKIV() const override {
    return FGestionAffectationRessourcesDansKIV;
  }
  TDateTime GetDateEffetMinimum() const override { return FDateEffetMinimum; }
  TypeModeCalculECTS GetModeCalculECTS() const override { return FModeCalculECTS; }
  TypeOptionsGenerationMotDePasse GetOptionsGenerationMotDePasse() const override {
    return FOptionsGenerationMotDePasse;
  }
  TypeOptionsMaquetteLivretScolaireStandard GetOptionsMaquetteLivretScolaireStandard()
      const override {
    return FOptionsMaquetteLivretScolaireStandard;
  }
  TypeOptionsMaquetteLivretScolaireOfficiel GetOptionsMaquetteLivretScolaireOfficiel()
      const override {
    return FOptionsMaquetteLivretScolaireOfficiel;
  }

  // The empty braces mean that the parameter has no index. The value passed must have the exact
  // type that EcrireChamp extracts for this number, here bool.
  void SetAfficherSequences(bool A) override { ModifierParametre(NoAfficherSequences, {}, A); }
  void SetDisciplineProfesseurAffichee(bool A) override {
    ModifierParametre(NoDisciplineProfesseurAffichee, {}, A);
  }
  void SetCommentaireBase(const UString& A) override {
    ModifierParametre(NoCommentaireBase, {}, A);
  }
  void SetFichierRacineHTML(const UString& A) override {
    ModifierParametre(NoFichierRacineHTML, {}, A);
  }
  void SetDomaineVerrouSemaines(const TypeDomaine& A) override {
    // The signed cast matches the Int64 row; a raw unsigned value would not be the int64_t that
    // EcrireChamp asks for.
    ModifierParametre(NoDomaineVerrouSemaines, {}, static_cast<int64_t>(A.Valeur()));
  }
  void SetClotureAutomatiqueVerrouSemaines(bool A) override {
    // Turning the switch on locks nothing by itself: the weeks change when
    // AppliquerClotureAutomatique is next called.
    ModifierParametre(NoClotureAutomatiqueVerrouSemaines, {}, A);
  }
  void SetNomFichierDOS(bool A) override { ModifierParametre(NoNomFichierDOS, {}, A); }
  void SetCompresserFichierDeNotes(bool A) override {
    ModifierParametre(NoCompresserFichierDeNotes, {}, A);
  }
  void SetGestionFilieres(bool A) override { ModifierParametre(NoGestionFilieres, {}, A); }
  void SetTailleMaxDocJointEtablissement(int32_t A) override {
    ModifierParametre(NoTailleMaxDocJointEtablissement, {}, A);
  }
  // A is already a uint32_t, the type of a Cardinal parameter, so no cast is needed.
  void SetNumeroCourrier(uint32_t A) override { ModifierParametre(NoNumeroCourrier, {}, A); }
  void SetGestionEntrepriseActive(bool A) override {
    ModifierParametre(NoGestionEntrepriseActive, {}, A);
  }
  void SetGestionENTActive(bool A) override { ModifierParametre(NoGestionENTActive, {}, A); }
  void SetGestionAppelsNonFaits(bool A) override {
    ModifierParametre(NoGestionAppelsNonFaits, {}, A);
  }
  void SetActivationGestionDemiPension(TypeGenreRepasEleve AGenreRepas, bool A) override {
    // The enum value becomes the single index: RepasMidi is sent as {0}, RepasSoir as {1}.
    ModifierParametre(NoActivationGestionDemiPension, {static_cast<int32_t>(AGenreRepas)}, A);
  }
  void SetParametresServiceParDefaut(TypeGenreServiceParDefaut AGenre, bool A) override {
    // gsdMatiereProfSurMemeLigne, for example, is sent as {10}, the last valid position.
    ModifierParametre(NoParametresServiceParDefaut, {static_cast<int32_t>(AGenre)}, A);
  }
  void SetVerrouillerCDTVises(bool A) override { ModifierParametre(NoVerrouillerCDTVises, {}, A); }
  void SetSemainesCalendaires(bool A) override { ModifierParametre(NoSemainesCalendaires, {}, A); }
  void SetGestionB2I(bool A) override { ModifierParametre(NoGestionB2I, {}, A); }
  void SetGestionECTS(bool A) override { ModifierParametre(NoGestionECTS, {}, A); }
  void SetMiseAJourBrevet(bool A) override { ModifierParametre(NoMiseAJourBrevet, {}, A); }
  void SetTailleMinMotDePasse(int32_t A) override {
    ModifierParametre(NoTailleMinMotDePasse, {}, A);
  }
  void SetGestionGAEVDansMalvero(bool A) override {
    ModifierParametre(NoGestionGAEVDansMalvero, {}, A);
  }
  void SetGestionAffectationRessourcesDansKIV(bool A) override {
    ModifierParametre(NoGestionAffectationRessourcesDansKIV, {}, A);
  }
  void SetDateEffetMinimum(TDateTime A) override {
    // Passes the double inside the date, because the variant is read back with std::get<double>.
    ModifierParametre(NoDateEffetMinimum, {}, A.Valeur);
  }
  void SetModeCalculECTS(TypeModeCalculECTS A) override {
    // Sends 0 for ECTSRatio or 1 for ECTSSeuil as an int32_t, the type of an Integer row.
    ModifierParametre(NoModeCalculECTS, {}, static_cast<int32_t>(A));
  }
  void SetOptionsGenerationMotDePasse(const TypeOptionsGenerationMotDePasse& A) override {
    // The set is packed here and unpacked in EcrireChamp by the same helper class, so both sides
    // agree on the place of each option.
    ModifierParametre(NoOptionsGenerationMotDePasse, {},
                      TMethodesOptionsGenerationMotDePasse::EnsembleEnCardinal(A));
  }
  void SetOptionsMaquetteLivretScolaireStandard(
      const TypeOptionsMaquetteLivretScolaireStandard& A) override {
    ModifierParametre(NoOptionsMaquetteLivretScolaireStandard, {},
                      TMethodesOptionsMaquetteLivretScolaireStandard::EnsembleEnCardinal(A));
  }
  void SetOptionsMaquetteLivretScolaireOfficiel(
      const TypeOptionsMaquetteLivretScolaireOfficiel& A) override {
    // An empty set is a valid value, and it is also the default.
    ModifierParametre(NoOptionsMaquetteLivretScolaireOfficiel, {},
                      TMethodesOptionsMaquetteLivretScolaireOfficiel::EnsembleEnCardinal(A));
  }

  // The constructor does not call this, so a new set keeps the field initialisers below until
  // someone does.
  void InitialiserValeursParDefaut() override;

  // The weeks before today's week: empty before APremiereDate; otherwise,
  // with D today lowered to ADerniereDate and n the week of D counted from
  // ADebutPremiereSemaine, weeks 1 to n - 1 (none when n < 2).
  static void DomaineVerrouAutomatique(TypeDomaine& ADomaine, TDateTime ADerniereDate,
                                       TDateTime APremiereDate, TDateTime ADebutPremiereSemaine);
  // With ClotureAutomatiqueVerrouSemaines, locks every week before today's
  // week of the year besides those locked (an ordinary change).
  void AppliquerClotureAutomatique();

  // Hands out the borrowed pointer: the caller must not delete it. Although the method is const,
  // the year it returns can be modified.
  TParametresAnnee* Annee() const { return FAnnee; }

 protected:
  // Called with a number and, for parameters 15 and 16, one index in AIndices[0]. A derived class
  // that adds parameters has to forward the other numbers here.
  TypeValeurParametre LireChamp(int32_t ANumero, const int32_t* AIndices) const override;
  // Stores directly into the field, bypassing ModifierParametre; that is why it is protected and
  // the public setters do not call it themselves.
  void EcrireChamp(int32_t ANumero, const int32_t* AIndices,
                   const TypeValeurParametre& AValeur) override;

 private:
  // Not owned. It is used only by the automatic locking and by Annee().
  TParametresAnnee* FAnnee;

  // The initialisers from here on give each plain field a definite value at construction; they are
  // not the working defaults of the set.
  bool FAfficherSequences = false;
  bool FDisciplineProfesseurAffichee = false;
  UString FCommentaireBase;
  UString FFichierRacineHTML;
  TypeDomaine FDomaineVerrouSemaines;
  bool FClotureAutomatiqueVerrouSemaines = false;
  bool FNomFichierDOS = false;
  bool FCompresserFichierDeNotes = false;
  bool FGestionFilieres = false;
  int32_t FTailleMaxDocJointEtablissement = 0;
  uint32_t FNumeroCourrier = 0;
  bool FGestionEntrepriseActive = false;
  bool FGestionENTActive = false;
  bool FGestionAppelsNonFaits = false;
  // One entry per meal, indexed by TypeGenreRepasEleve. The braces set both entries to false.
  std::array<bool, 2> FActivationGestionDemiPension{};
  // Sized by the constant that the description table also uses as index count, so changing it
  // moves both limits at once.
  std::array<bool, KNombreGenresServiceParDefaut> FParametresServiceParDefaut{};
  bool FVerrouillerCDTVises = false;
  bool FSemainesCalendaires = false;
  bool FGestionB2I = false;
  bool FGestionECTS = false;
  bool FMiseAJourBrevet = false;
  int32_t FTailleMinMotDePasse = 0;
  bool FGestionGAEVDansMalvero = false;
  bool FGestionAffectationRessourcesDansKIV = false;
  TDateTime FDateEffetMinimum;
  // Starts on the mode with value 0; InitialiserValeursParDefaut then selects ECTSSeuil.
  TypeModeCalculECTS FModeCalculECTS = ECTSRatio;
  TypeOptionsGenerationMotDePasse FOptionsGenerationMotDePasse;
  TypeOptionsMaquetteLivretScolaireStandard FOptionsMaquetteLivretScolaireStandard;
  TypeOptionsMaquetteLivretScolaireOfficiel FOptionsMaquetteLivretScolaireOfficiel;
};

}  // namespace tessaron
