// Stored forms of the logins and the staff's rights profiles (five older
// layouts and their conversions), with the initial profiles.
#include "school/forms/people/FormesScoAuthentifiantsAutorisations.h"

#include <cstdint>

#include "database/BaseXi.h"
#include "database/MotDePasseChiffre.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Format.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/FormeStockee.h"
#include "school/forms/core/FormeStockeeArticlesInitiaux.h"
#include "school/forms/core/NetXiScoType.h"
#include "school/interfaces/people/ServiceSco_AutorisationPersonnel.h"
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {

// Maps the stored logins and staff rights profiles to their memory records, whatever layout they
// were written in. For a profile, ApresConversionDepuisNet sends each rubric to the
// ConvertirRubrique overload of its layout, which in turn calls Convertir for the parts whose type
// has changed since. A right the older layout lacks is either granted explicitly here or left at
// the default of the target type. For a login, the two enciphered values are converted separately,
// so that one unreadable value does not lose the other. The declarations pair each older form with
// a version bound, and the profiles' one also supplies the creator of the initial profile.
TS_RESOURCESTRING(RS_AncienIdentifiantIllisible, u"%s : valeur chiffrée illisible");

// --- Conversions of the older staff rubrics.

namespace {

// Only ConsulterTrombinoscope comes from the stored record; both memo rights are granted to every
// converted profile, whatever else it held.
TypeAutorisationEleve Convertir(const TypeNetAutorisationEleveAvant24& a) {
  return {.ConsulterTrombinoscope = a.ConsulterTrombinoscope,
          .ConsulterMemosEleves = true,
          .ModifierMemosEleves = true};
}

// Fields are copied one by one because the two types differ; a field of the target not assigned
// here keeps its default.
TypeAutorisationAbsencePersonnel Convertir(const TypeNetAutorisationAbsenceAvant23& a) {
  TypeAutorisationAbsencePersonnel r;
  r.AutoriserSaisie_Absence = a.AutoriserSaisie_Absence;
  r.ModifierMotifs_Absence = a.ModifierMotifs_Absence;
  r.AutoriserSaisie_AbsenceRepas = a.AutoriserSaisie_AbsenceRepas;
  r.AutoriserSaisie_AbsenceInternat = a.AutoriserSaisie_AbsenceInternat;
  r.ConsulterAbsence = a.ConsulterAbsence;
  r.AutoriserSaisie_Suivi = a.AutoriserSaisie_Suivi;
  // These two rights change name on the way: _FeuilleAppel in the stored record, _AncienAppel in
  // memory.
  r.AutoriserSaisie_AncienAppel = a.AutoriserSaisie_FeuilleAppel;
  r.SaisieSimplifiee_AncienAppel = a.SaisieSimplifiee_FeuilleAppel;
  r.AutoriserEnvoi_Courrier = a.AutoriserEnvoi_Courrier;
  r.AutoriserEnvoi_SMS = a.AutoriserEnvoi_SMS;
  r.ConsulterDispense = a.ConsulterDispense;
  r.AutoriserSaisie_Dispense = a.AutoriserSaisie_Dispense;
  r.AutoriserSaisieDecompteRepasAPreparer = a.AutoriserSaisieDecompteRepasAPreparer;
  r.AutoriserSaisieAbsencesDemiPension = a.AutoriserSaisieAbsencesDemiPension;
  return r;
}

// Sets eight fields where the Avant23 conversion sets fourteen. ConsulterAbsence,
// AutoriserSaisie_Suivi, the two _Dispense rights and the two DemiPension and DecompteRepas rights
// keep the defaults of the target type.
TypeAutorisationAbsencePersonnel Convertir(const TypeNetAutorisationAbsenceAvant21& a) {
  TypeAutorisationAbsencePersonnel r;
  r.AutoriserSaisie_Absence = a.AutoriserSaisie_Absence;
  r.ModifierMotifs_Absence = a.ModifierMotifs_Absence;
  r.AutoriserSaisie_AbsenceRepas = a.AutoriserSaisie_AbsenceRepas;
  r.AutoriserSaisie_AbsenceInternat = a.AutoriserSaisie_AbsenceInternat;
  r.AutoriserSaisie_AncienAppel = a.AutoriserSaisie_FeuilleAppel;
  r.SaisieSimplifiee_AncienAppel = a.SaisieSimplifiee_FeuilleAppel;
  r.AutoriserEnvoi_Courrier = a.AutoriserEnvoi_Courrier;
  r.AutoriserEnvoi_SMS = a.AutoriserEnvoi_SMS;
  return r;
}

// Members not named in the initializer take their default values, so this is the only punishment
// right carried over.
TypeAutorisationPunitionPersonnel Convertir(const TypeNetAutorisationPunitionPersonnelAvant23& a) {
  return {.ConsulterRetenuesEtTIG = a.ConsulterRetenuesEtTIG};
}

// AccesPageAccueil has no source here and is granted; the other three named rights are copied.
// Designated initializers must follow the order in which the members are declared.
TypeAutorisationInfosPersonnel Convertir(const TypeNetAutorisationInfosPersonnelAvant23& a) {
  return {.ModifierFichePersonnel = a.ModifierFichePersonnel,
          .AccesPageAccueil = true,
          .EstAutoriseAEnvoyerMailEtablissement = a.EstAutoriseAEnvoyerMailEtablissement,
          .EstAutoriseATelechargerClient = a.EstAutoriseATelechargerClient};
}

TypeAutorisationVieEtablissement Convertir(const TypeNetAutorisationVieEtablissementAvant21& a) {
  TypeAutorisationVieEtablissement r;
  r.ConsulterActualites = a.ConsulterActualites;
  r.ConsulterAgenda = a.ConsulterAgenda;
  r.ConsulterMenus = a.ConsulterMenus;
  return r;
}

// Used for the layouts before 22, from which no pupil right is read. The values are positional, so
// a member added to the type needs its own value here, or it takes its default.
constexpr TypeAutorisationEleve KEleveToutAutorise{true, true, true};

}  // namespace

// The overload is chosen by the type of the stored rubric, so each older layout needs its own.
// Here the nested rights are assigned as they are, without Convertir.
TypeRubriqueAutorisation ConvertirRubrique(const TypeRubriqueAutorisationAvant2405& a) {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = a.SaisieAutorisee;
  r.AutAbsence = a.AutAbsence;
  r.AutEleve = a.AutEleve;
  r.AutPunition = a.AutPunition;
  r.AutVieEtablissement = a.AutVieEtablissement;
  r.AutCompetence = a.AutCompetence;
  r.AutInfos = a.AutInfos;
  r.AccesKIVSalles = a.AccesKIVSalles;
  r.AccesTravailAFaire = a.AccesTravailAFaire;
  return r;
}

// Differs from the 2405 overload in two ways: the pupil rights go through Convertir, and
// AccesKIVSalles and AccesTravailAFaire are not assigned, so they keep their defaults.
TypeRubriqueAutorisation ConvertirRubrique(const TypeRubriqueAutorisationAvant24& a) {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = a.SaisieAutorisee;
  r.AutAbsence = a.AutAbsence;
  r.AutEleve = Convertir(a.AutEleve);
  r.AutPunition = a.AutPunition;
  r.AutVieEtablissement = a.AutVieEtablissement;
  r.AutCompetence = a.AutCompetence;
  r.AutInfos = a.AutInfos;
  return r;
}

// Absences, punishments and personal information also have older types here. The pupil rights
// still use the Avant24 type, so that conversion serves both layouts.
TypeRubriqueAutorisation ConvertirRubrique(const TypeNetRubriqueAutorisationAvant23& a) {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = a.SaisieAutorisee;
  r.AutAbsence = Convertir(a.AutAbsence);
  r.AutEleve = Convertir(a.AutEleve);
  r.AutPunition = Convertir(a.AutPunition);
  r.AutVieEtablissement = a.AutVieEtablissement;
  r.AutCompetence = a.AutCompetence;
  r.AutInfos = Convertir(a.AutInfos);
  return r;
}

// Same as the Avant23 overload except for the pupil rights, which are granted in full instead of
// being read.
TypeRubriqueAutorisation ConvertirRubrique(const TypeNetRubriqueAutorisationAvant22& a) {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = a.SaisieAutorisee;
  r.AutAbsence = Convertir(a.AutAbsence);
  r.AutEleve = KEleveToutAutorise;
  r.AutPunition = Convertir(a.AutPunition);
  r.AutVieEtablissement = a.AutVieEtablissement;
  r.AutCompetence = a.AutCompetence;
  r.AutInfos = Convertir(a.AutInfos);
  return r;
}

// AutPunition and AutInfos are not assigned and keep their defaults; the absence and
// VieEtablissement rights go through their own Avant21 conversions.
TypeRubriqueAutorisation ConvertirRubrique(const TypeNETRubriqueAutorisationAvant21& a) {
  TypeRubriqueAutorisation r;
  r.SaisieAutorisee = a.SaisieAutorisee;
  r.AutAbsence = Convertir(a.AutAbsence);
  r.AutEleve = KEleveToutAutorise;
  r.AutVieEtablissement = Convertir(a.AutVieEtablissement);
  r.AutCompetence = a.AutCompetence;
  return r;
}

// --- AUTHENTIFIANT: the enciphered values are copied whole, never
// deciphered, traced or logged.

namespace {

class TNetAuthentifiant : public TNetXiScoType<TypeAuthentifiant, TypeNetAuthentifiant> {
 public:
  TS_CLASSE(TNetAuthentifiant, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
  // Copies only, no reference nor hook; the table's defaults read the clock.
  bool ConversionLectureIsolee() const override { return true; }

 protected:
  // Copies only, no reference nor hook.
  bool EcritureDepuisArticle() const override { return true; }
};

// The older fixed forms become enciphered values of mode 1 (3 in the
// school-life product's bases), without fingerprint.
class TNetAuthentifiantAvant22
    : public TNetXiScoTypeAncien<TypeAuthentifiant, TypeNetAuthentifiantAvant22> {
 public:
  TS_CLASSE(TNetAuthentifiantAvant22, TNetXiSco)
  using TFormeStockeeAncienne::TFormeStockeeAncienne;

 protected:
  void ApresConversionDepuisNet(const TypeNetAuthentifiantAvant22& s, TypeAuthentifiant& m,
                                IPtr<IErreur>& e, int32_t) override {
    // Each value has its own try block, so a login that cannot be converted still leaves the
    // password to be converted, and the other way round.
    try {
      m.Login = TypeLoginChiffre::DepuisAncienneForme(s.Login);
    } catch (const Exception&) {
      // The message names the field and not its content: "Login : valeur chiffrée illisible". The
      // error goes to e, and the conversion continues with an empty value in place of the
      // unreadable one.
      ErreurConversionLecture(e, Format(RS_AncienIdentifiantIllisible, {UString(u"Login")}));
      m.Login = TypeLoginChiffre();
    }
    try {
      m.MotDePasse = TypeMotDePasseChiffre::DepuisAncienneForme(s.MotDePasse);
    } catch (const Exception&) {
      ErreurConversionLecture(e, Format(RS_AncienIdentifiantIllisible, {UString(u"MotDePasse")}));
      m.MotDePasse = TypeMotDePasseChiffre();
    }
    // Comes after both conversions because they replace the whole values, mode included; set
    // earlier, the 3 would be lost. If the owner is not a TNetBase, the cast gives null and the
    // modes stay as converted.
    auto* b = dynamic_cast<TNetBase*>(GetOwner());
    if (b && b->GetProduit() == PCV_MALVERO) {
      m.Login.FModeComparaison = 3;
      m.MotDePasse.FModeComparaison = 3;
    }
    m.MD5MotDePasse = TGUID{};
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationAuthentifiant() {
  // The lambda runs once, on the first call; later calls return the same object, so a pointer to
  // it stays valid.
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"AUTHENTIFIANT";
    r.ClasseTable = &TXiAuthentifiant::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetAuthentifiant>;
    r.FormesAnciennes = {{TypeVersion{22}, &ConstruireForme<TNetAuthentifiantAvant22>}};
    r.Depuis = {TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion{12, 0, 0, 0},
                TypeVersion()};
    return r;
  }();
  return d;
}

// --- AUTORISATIONPERSONNEL.

namespace {

class TNetAutorisationPersonnel
    : public TNetXiScoType<TypeAutorisationPersonnel, TypeNetAutorisationPersonnel> {
 public:
  TS_CLASSE(TNetAutorisationPersonnel, TNetXiSco)
  using TFormeStockeeGenerique::TFormeStockeeGenerique;
};

// An older layout: Ident, origin and label copied, each rubric converted.
template <class TNet, bool ADeconnexionParDefaut>
class TNetAutorisationPersonnelAncienne
    : public TNetXiScoTypeAncien<TypeAutorisationPersonnel, TNet> {
 public:
  using TFormeStockeeAncienne<TypeAutorisationPersonnel, TNet, TNetXiSco>::TFormeStockeeAncienne;

 protected:
  // The loop runs over the rubrics of the memory record, so the stored array must have at least as
  // many, in the same order. The ConvertirRubrique overload is picked at compile time from the
  // layout TNet.
  void ApresConversionDepuisNet(const TNet& s, TypeAutorisationPersonnel& m, IPtr<IErreur>&,
                                int32_t) override {
    for (size_t i = 0; i < m.Autorisations.size(); ++i)
      m.Autorisations[i] = ConvertirRubrique(s.Autorisations[i]);
    // With true, automatic disconnection is turned off and the delay takes the default constant.
    // With false, the branch is not compiled in, and this method leaves both fields alone.
    if constexpr (ADeconnexionParDefaut) {
      m.DeconnexionAuto = false;
      m.DelaiDeconnexion = CDelaiDeconnexionPersonnelDefaut;
    }
  }
};

// Builds the class and record names by pasting: AutorisationPersonnelAvant2405 gives the class
// TNetAutorisationPersonnelAvant2405, reading TypeNetAutorisationPersonnelAvant2405. A record of
// that exact name must therefore exist, with a matching ConvertirRubrique overload.
#define TS_FORME_AUTORISATION_PERSONNEL(Nom, Deconnexion)                                 \
  class TNet##Nom : public TNetAutorisationPersonnelAncienne<TypeNet##Nom, Deconnexion> { \
   public:                                                                                \
    TS_CLASSE(TNet##Nom, TNetXiSco)                                                       \
    using TNetAutorisationPersonnelAncienne::TNetAutorisationPersonnelAncienne;           \
  };
TS_FORME_AUTORISATION_PERSONNEL(AutorisationPersonnelAvant2405, true)
TS_FORME_AUTORISATION_PERSONNEL(AutorisationPersonnelAvant2400, false)
TS_FORME_AUTORISATION_PERSONNEL(AutorisationPersonnelScoAvant2300, false)
TS_FORME_AUTORISATION_PERSONNEL(AutorisationPersonnelScoAvant2200, false)
TS_FORME_AUTORISATION_PERSONNEL(AutorisationPersonnelScoAvant2100, false)
#undef TS_FORME_AUTORISATION_PERSONNEL

// "Profil 1": claimed or created through the profiles' service only when
// creation is allowed, then kept by the table as its protected predefined
// profile.
class TGestionnaireArticlesInitiauxAutorisationPersonnel
    : public TGestionnaireArticlesInitiauxNebrix {
 public:
  using TGestionnaireArticlesInitiauxNebrix::TGestionnaireArticlesInitiauxNebrix;
  void CreerArticlesInitiaux(bool ARechercheSeule) override {
    TXiAutorisationPersonnel* t = FBaseXiSco->XiAutorisationPersonnel();
    if (!t) return;
    // A local copy of the pointer, so that the lambdas below capture it by value and do not depend
    // on this object.
    TBaseXiSco* b = FBaseXiSco;
    TArticleInitial<TypeAutorisationPersonnel> a;
    a.Cle = OCAPe_Pre_Profil1;
    a.Origine = [](const TypeAutorisationPersonnel& r) {
      return static_cast<int64_t>(r.OrigineCreation);
    };
    // The return type is spelled out because a lambda without it would return a copy of the label
    // instead of a reference into r.
    a.Libelle = [](const TypeAutorisationPersonnel& r) -> const UString& { return r.Libelle; };
    a.LibelleAttendu = CLibelleProfil1;
    // Marks an existing profile as the predefined one. Only the origin changes before the record
    // goes back through the service, so its label and rights are kept.
    a.Reprendre = [b](uint32_t n, TypeAutorisationPersonnel& r) {
      r.OrigineCreation = OCAPe_Pre_Profil1;
      ServiceRequis<IServiceAutorisationPersonnel>(b)->Modifier(n, r);
    };
    // Origin and label are imposed on whatever model is passed in; its other fields go to the
    // service unchanged. n starts at 0, the value that stands for no profile.
    a.Creer = [b](TypeAutorisationPersonnel& r) -> uint32_t {
      r.OrigineCreation = OCAPe_Pre_Profil1;
      r.Libelle = CLibelleProfil1;
      uint32_t n = 0;
      ServiceRequis<IServiceAutorisationPersonnel>(b)->CreerSurModele(r, n);
      return n;
    };
    const uint32_t n =
        TrouverOuCreerArticleInitial<TypeAutorisationPersonnel>(t, a, ARechercheSeule);
    // With 0 there is no profile to protect, and the table's default profile number is left
    // untouched. The outcome is still reported below, in both modes.
    if (n) {
      t->ProtegerArticle(n);
      t->SetNumeroProfilParDefaut(n);
    }
    ApresRechercheArticleInitial(ARechercheSeule, n);
  }
};

}  // namespace

const TDeclarationTableStockee& DeclarationAutorisationPersonnel() {
  static const TDeclarationTableStockee d = [] {
    TDeclarationTableStockee r;
    r.Nom = u"AUTORISATIONPERSONNEL";
    r.ClasseTable = &TXiAutorisationPersonnel::ClasseStatique();
    r.FormeCourante = &ConstruireForme<TNetAutorisationPersonnel>;
    // Listed by rising version, each bound with the form of the layout that preceded it: 23 goes
    // with Avant2300, and 24.0.5 with Avant2405. A new older layout needs its record, its rubric
    // overload, a line of the macro above and an entry here.
    r.FormesAnciennes = {
        {TypeVersion{21}, &ConstruireForme<TNetAutorisationPersonnelScoAvant2100>},
        {TypeVersion{22}, &ConstruireForme<TNetAutorisationPersonnelScoAvant2200>},
        {TypeVersion{23}, &ConstruireForme<TNetAutorisationPersonnelScoAvant2300>},
        {TypeVersion{24}, &ConstruireForme<TNetAutorisationPersonnelAvant2400>},
        {TypeVersion{24, 0, 5}, &ConstruireForme<TNetAutorisationPersonnelAvant2405>},
    };
    r.Depuis = {TypeVersion{20, 0, 0, 0}, TypeVersion{16, 0, 0, 0}, TypeVersion{11, 0, 0, 0},
                TypeVersion()};
    r.Createur = [](TBaseXi* b) -> IPtr<IGestionnaireArticlesInitiaux> {
      return Nouveau<TGestionnaireArticlesInitiauxAutorisationPersonnel>(b);
    };
    return r;
  }();
  return d;
}

// Appends the addresses of the two static declarations, building them if this is their first use.
// The list does not own them and must not free them.
void AjouterDeclarationsAuthentifiantsAutorisations(TListeDeclarationsTables& AListe) {
  for (const TDeclarationTableStockee* d :
       {&DeclarationAuthentifiant(), &DeclarationAutorisationPersonnel()})
    AListe.push_back(d);
}

}  // namespace tessaron
