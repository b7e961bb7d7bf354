// The verifiers of the responsibles and of what they share with other
// people (contact details, civilities, towns), of the communications and
// correspondences kept about pupils, and of the grouping families. Repairs
// go through the responsibles', contact details' and civilities' services.
#include <cstring>

#include "database/Ressources.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/serialisation/InfoType.h"
#include "school/base/BaseXiSco.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_Civilite.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_Responsable.h"
#include "school/model/people/TableSco_Authentifiant.h"
#include "school/model/people/TableSco_Civilite.h"
#include "school/model/people/TableSco_Coordonnees.h"
#include "school/model/people/TableSco_RelationEleveResponsable.h"
#include "school/model/people/TableSco_Responsable.h"
#include "school/model/settings/TableSco_Famille.h"
#include "school/model/settings/TableSco_RelationFamille.h"
#include "school/model/settings/TableSco_SousFamille.h"
#include "school/verification/CorrecteurAuthentifiant.h"
#include "school/verification/DeclarationVerificateur.h"
#include "school/verification/OutilsVerificateursEDT.h"
#include "school/verification/VerificationArticleSco.h"

namespace tessaron {

// Checks responsibles, their contact details, civilities and family groupings, and makes its own
// repairs through the services. A test takes a record number, stays silent when the record cannot
// be read, and otherwise leaves an error if a rule is broken. Several verifiers keep what the test
// found in fields that the correction then uses, so a correction belongs right after the test of
// the same record on the same object. The error a correction returns often reports a repair that
// was made, not a failure. The declaration functions at the end tie link correctors and checks to
// each table.
TS_RESOURCESTRING(RS_RespSMSNonInitialise,
                  u"Valeur Coordonnee.SMSAutorise non initialisée pour le responsable numéro %d");
TS_RESOURCESTRING(RS_RespSMSCorrige,
                  u"Valeur Coordonnee.SMSAutorise corrigée pour le responsable numéro %d");
TS_RESOURCESTRING(RS_RespSuppression, u"Suppression du Responsable numéro %d");
TS_RESOURCESTRING(RS_RespExisteSansEspace, u"Le responsable numéro %d existe déjà sans espace");
TS_RESOURCESTRING(RS_RespContientEspaces,
                  u"Une des clés uniques du responsable numéro %d contient des espaces");
TS_RESOURCESTRING(RS_RespTrim, u"Trim sur clés uniques du responsable numéro %d");
TS_RESOURCESTRING(RS_RespAuthInvalide, u"L'authentifiant n'est pas valide.");
TS_RESOURCESTRING(RS_RespAuthENTInvalide, u"L'authentifiant ENT n'est pas valide.");
TS_RESOURCESTRING(RS_RespAuthentifiantsInvalides, u"%s a des authentifiants invalide : %s");
TS_RESOURCESTRING(RS_RespCASSansEleve,
                  u"Le responsable %s sans élève lié avec un authentifiant CAS");
TS_RESOURCESTRING(RS_RespCorrectionImpossible, u"La correction n'a pu être effectuée normalement");
TS_RESOURCESTRING(RS_CoordTropReference,
                  u"Article est trop référencé !!! Il faut penser à mettre dans le "
                  u"ModifierCoordonnees des tables référencantes pour empêcher le "
                  u"multiréférencement");
TS_RESOURCESTRING(RS_CoordNonReference, u"Article n'est pas référencé !!!");
TS_RESOURCESTRING(RS_CiviliteTropPreexistants, u"Trop d'articles preexistants de type %s !!!");
TS_RESOURCESTRING(RS_FamilleGenre, u"GenreFamille incorrect pour la Famille numéro %d");
TS_RESOURCESTRING(RS_FamilleIncoherence,
                  u"Incohérence numeroFamille pour la Relation Famille numéro %d");

namespace {

// Name, then a blank and the first names when they have text.
UString NomResponsable(const TypeResponsable& r) {
  // The blank is added together with the first names, so a responsible without any gets no
  // trailing blank in the messages.
  return r.Prenoms.empty() ? r.Nom : r.Nom + u" " + r.Prenoms;
}

class TVerificationResponsable : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificationResponsable, TVerificationArticleSco)

 protected:
  TXiResponsable* Table() const { return static_cast<TXiResponsable*>(FXiObj); }
  IPtr<IServiceResponsable> Service() const { return ServiceRequis<IServiceResponsable>(FBaseXi); }
  // The responsible's contact details, the table's defaults when it has
  // none.
  TypeCoordonnees Coordonnees(const TypeResponsable& r) const {
    TypeCoordonnees c;
    // Callers can use the result without a test: a responsible whose contact details cannot be
    // read is judged on the default address and mobile number.
    if (!FBaseSco->XiCoordonnees()->Lire(r.NumeroCoordonnees, c))
      FBaseSco->XiCoordonnees()->ValeursParDefaut(c);
    return c;
  }
  // The second attempt of a repair: the responsible goes.
  void Supprimer(uint32_t n, TOptionsVerificationArticle& AOptions, IPtr<IErreur>& AErreur) {
    // The flag goes up before the deletion, so it is already set if the service throws.
    AOptions.SetInterrompu(true);
    Service()->Supprimer(n);
    AErreur = Nouveau<TErreur>(Format(RS_RespSuppression, {n}));
  }
};

class TVerificateurSMSAutorise : public TVerificationResponsable {
 public:
  TS_CLASSE(TVerificateurSMSAutorise, TVerificationResponsable)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeResponsable r;
    if (!Table()->Lire(n, r)) return;
    const TypeCoordonnees c = Coordonnees(r);
    uint8_t LOctet = 0;
    // The byte is copied out because a bool that holds something other than 0 or 1 cannot be read
    // reliably as a bool. 0 and 1 pass; a byte of 205, for example, is reported.
    std::memcpy(&LOctet, &c.SMSAutorise, 1);
    if (LOctet <= 1) return;
    AErreur = GenerationErreurStandard(Format(RS_RespSMSNonInitialise, {n}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    // The first attempt rewrites the permission; from the second on the responsible is deleted, so
    // a repair that does not hold is not repeated without end.
    if (AOptions.NbCorrections > 1) return Supprimer(n, AOptions, AErreur);
    const TypeCoordonnees c = Coordonnees(Table()->Article(n));
    // The stored value says nothing usable, so the permission is rebuilt from the mobile number: a
    // number with text allows SMS, an empty or blank one does not.
    Service()->ModifierAutorisationSMS(n, !Rogne(c.TelephonePortable.Numero).empty());
    AErreur = Nouveau<TErreur>(Format(RS_RespSMSCorrige, {n}));
    // Continuer is set after a repair but not after a deletion, when there is no record left to
    // look at again.
    AOptions.Continuer = true;
  }
};

// The unique key (name, first names, first address line) trimmed and
// suffixed once; the responsible deleted at the next attempt.
class TVerificateurClesUniquesDeResponsableSansTrim : public TVerificationResponsable {
 public:
  TS_CLASSE(TVerificateurClesUniquesDeResponsableSansTrim, TVerificationResponsable)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeResponsable r;
    if (!Table()->Lire(n, r)) return;
    const TypeCoordonnees c = Coordonnees(r);
    // A text equal to its own trimmed form has no blanks at its ends. One differing field among
    // the three is enough to go on.
    if (Rogne(r.Nom) == r.Nom && Rogne(r.Prenoms) == r.Prenoms && Rogne(c.Adresse1) == c.Adresse1)
      return;
    // The search affects only the wording: k tells whether another responsible already holds the
    // trimmed key. The repair does not use it and searches again by itself.
    const uint32_t k =
        Autre(n, Rogne(r.Nom), Rogne(r.Prenoms), r.NumeroCivilite, Rogne(c.Adresse1));
    AErreur = GenerationErreurStandard(
        Format(k != 0 ? RS_RespExisteSansEspace : RS_RespContientEspaces, {n}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    if (AOptions.NbCorrections > 1) return Supprimer(n, AOptions, AErreur);
    // Both records are local copies. They are changed in memory and reach the tables in the single
    // service call further down.
    TypeResponsable r = Table()->Article(n);
    TypeCoordonnees c = Coordonnees(r);
    const UString LNom = Rogne(r.Nom), LPrenoms = Rogne(r.Prenoms), LAdresse = Rogne(c.Adresse1);
    // The predicate answers true for a suffix that is taken. It tests the strings that are written
    // below, the trimmed texts each followed by the suffix, so what is tested is what gets stored.
    // The civility takes part in the comparison but receives no suffix.
    const UString LSuffixe =
        NomLibre(u"",
                 [&](const UString& s) {
                   return Autre(n, LNom + s, LPrenoms + s, r.NumeroCivilite, LAdresse + s) != 0;
                 },
                 {.Max = 99, .AuDela = true});
    r.Nom = LNom + LSuffixe;
    r.Prenoms = LPrenoms + LSuffixe;
    c.Adresse1 = LAdresse + LSuffixe;
    // The key spans two tables, names in one and address in the other, so both records are handed
    // to the service together.
    Service()->ModifierSurModeleAvecCoordonnees(n, r, c);
    AErreur = Nouveau<TErreur>(Format(RS_RespTrim, {n}));
    AOptions.Continuer = true;
  }

 private:
  // Another responsible of that key; 0 when none.
  uint32_t Autre(uint32_t n, const UString& ANom, const UString& APrenoms, uint32_t ACivilite,
                 const UString& AAdresse) const {
    // The list narrows the candidates and the exact comparisons below decide, so a wider match in
    // the list does not matter. The responsible itself is skipped, or it would be found as its own
    // double.
    for (uint32_t k : Table()->ListerParNomEtPrenoms(ANom, APrenoms, false)) {
      TypeResponsable r;
      if (k == n || !Table()->Lire(k, r) || r.Nom != ANom || r.Prenoms != APrenoms ||
          r.NumeroCivilite != ACivilite)
        continue;
      // The address comes last because it needs a second read. It is compared as stored: another
      // responsible whose address still has blanks at its ends does not match a trimmed one.
      if (Coordonnees(r).Adresse1 == AAdresse) return k;
    }
    return 0;
  }
};

// The two login fields of a responsible: a default login each, through its
// service.
constexpr TChampAuthentifiant KChampAuthResponsable[] = {{u"NumeroAuthentifiant", GAut_Nebrix}};
constexpr TChampAuthentifiant KChampAuthENTResponsable[] = {{u"NumeroAuthentifiantENT", GAut_ENT}};
// Serves both login fields: the kind declared with the field picks the service call. GAut_ENT
// leads to the ENT login, and whatever else is passed leads to the other.
void AffecterAuthentifiantResponsable(TBaseXi* b, uint32_t n, TypeGenreAuthentifiant g) {
  auto s = ServiceRequis<IServiceResponsable>(b);
  if (g == GAut_ENT)
    s->AffecterAuthentifiantENTParDefaut(n);
  else
    s->AffecterAuthentifiantParDefaut(n);
}
// The two declarations differ in name and field but share the assigning function, which tells them
// apart by the kind it receives.
const TDeclarationCorrecteurAuthentifiant KCorrecteurAuthResponsable{
    u"TCorrecteurAuthentifiantDeResponsable", KChampAuthResponsable,
    &AffecterAuthentifiantResponsable};
const TDeclarationCorrecteurAuthentifiant KCorrecteurAuthENTResponsable{
    u"TCorrecteurAuthentifiantENTDeResponsable", KChampAuthENTResponsable,
    &AffecterAuthentifiantResponsable};
// The two factories are used twice: by the table's declaration, as correctors of the login fields,
// and by TVerificateurAuthentifiantDeResponsable, so that both ways lead to the same repair.
IPtr<ICorrecteurArticle> CorrecteurAuthResponsable(const UString& AChamp) {
  return Nouveau<TCorrecteurAuthentifiantInitial>(KCorrecteurAuthResponsable, AChamp);
}
IPtr<ICorrecteurArticle> CorrecteurAuthENTResponsable(const UString& AChamp) {
  return Nouveau<TCorrecteurAuthentifiantInitial>(KCorrecteurAuthENTResponsable, AChamp);
}

// Bits of one mask, kept distinct so that they combine: 1 is the first login missing, 2 the ENT
// login, 3 both.
constexpr uint8_t TEA_Authentifiant = 1;
constexpr uint8_t TEA_AuthentifiantENT = 2;

// Both logins exist; a missing one (0 included) is replaced by a default
// one through the correctors of the fields.
class TVerificateurAuthentifiantDeResponsable : public TVerificationResponsable {
 public:
  TS_CLASSE(TVerificateurAuthentifiantDeResponsable, TVerificationResponsable)
  void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXi) override {
    // The base class is set up first, then the correctors receive the same base and table.
    // Corriger calls through both pointers, so Init has to run before it.
    TVerificationResponsable::Init(ABaseXi, AXi);
    FCorrecteurAuth = CorrecteurAuthResponsable(u"NumeroAuthentifiant");
    FCorrecteurAuthENT = CorrecteurAuthENTResponsable(u"NumeroAuthentifiantENT");
    FCorrecteurAuth->Initialiser(ABaseXi, AXi);
    FCorrecteurAuthENT->Initialiser(ABaseXi, AXi);
  }
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The mask is cleared before the record is read, so an unreadable record does not inherit the
    // findings of the one tested before it.
    FErreurAuthentifiant = 0;
    TypeResponsable r;
    if (!Table()->Lire(n, r)) return;
    TXiAuthentifiant* a = FBaseSco->XiAuthentifiant();
    UString t;
    // 0 is tested on its own, so it counts as missing without a question to the table. Both logins
    // are examined in turn, and with both missing the message carries the two texts one after the
    // other.
    if (r.NumeroAuthentifiant == 0 || !a->ArticleExiste(r.NumeroAuthentifiant)) {
      FErreurAuthentifiant |= TEA_Authentifiant;
      t += Charger(RS_RespAuthInvalide);
    }
    if (r.NumeroAuthentifiantENT == 0 || !a->ArticleExiste(r.NumeroAuthentifiantENT)) {
      FErreurAuthentifiant |= TEA_AuthentifiantENT;
      t += Charger(RS_RespAuthENTInvalide);
    }
    if (FErreurAuthentifiant == 0) return;
    AErreur =
        GenerationErreurStandard(Format(RS_RespAuthentifiantsInvalides, {NomResponsable(r), t}), n);
  }
  // A lasting refusal of the service ends at the framework's cap.
  void Corriger(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    UString t;
    // The mask left by Tester decides which correctors run: with 2, the first is skipped and the
    // ENT one called. Each has its own error, whose text is joined to t, so an error returned by
    // the first does not stop the second.
    for (const auto& [f, c] : {std::pair{TEA_Authentifiant, FCorrecteurAuth},
                               std::pair{TEA_AuthentifiantENT, FCorrecteurAuthENT}}) {
      if (!(FErreurAuthentifiant & f)) continue;
      IPtr<IErreur> e;
      c->Corriger(n, e);
      ChainerErreurEtDetruireErreurFille(t, e);
    }
    // No collected text gives a null error, which tells the caller that the correctors had nothing
    // to report.
    AErreur = t.empty() ? nullptr : Nouveau<TErreur>(t);
  }

 private:
  uint8_t FErreurAuthentifiant = 0;
  IPtr<ICorrecteurArticle> FCorrecteurAuth, FCorrecteurAuthENT;
};

// A CAS login of a responsible linked to no pupil goes.
class TVerificateurAuthCASDeResponsableNonUtilise : public TVerificationResponsable {
 public:
  TS_CLASSE(TVerificateurAuthCASDeResponsableNonUtilise, TVerificationResponsable)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeResponsable r;
    // One relation record between this responsible and a pupil is enough to keep the login. A
    // responsible without a CAS login passes before the relations are searched.
    if (!Table()->Lire(n, r) || r.NumeroAuthentifiantCAS == 0 ||
        FXiObj->EstReferenceParTable(n, FBaseSco->XiRelationEleveResponsable()))
      return;
    AErreur = GenerationErreurStandard(Format(RS_RespCASSansEleve, {NomResponsable(r)}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // Raised before the work and lowered after the last step, the flag stays up when one of the
    // service calls throws.
    AOptions.SetInterrompu(true);
    try {
      TypeResponsable r = Table()->Article(n);
      // The number is kept aside because the field is cleared first. The order matters: the
      // responsible lets go of the login before the login is deleted, and so does not point to one
      // that is gone.
      const uint32_t LCAS = r.NumeroAuthentifiantCAS;
      r.NumeroAuthentifiantCAS = 0;
      Service()->ModifierSurModele(n, r);
      ServiceRequis<IServiceAuthentifiant>(FBaseXi)->Supprimer(LCAS);
      AOptions.SetInterrompu(false);
    } catch (const Exception&) {
      AErreur = Nouveau<TErreur>(Charger(RS_RespCorrectionImpossible));
    }
  }
};

// Contact details with one holder; shared ones are only reported.
class TVerificateurUnSeulReferencementDeCoordonnees : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurUnSeulReferencementDeCoordonnees, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    if (!FXiObj->ArticleExiste(n)) return;
    // Kept for Corriger, which chooses its action from this count without asking again. The normal
    // count is 1; more than that and 0 give different messages.
    FNbreReferencants = FXiObj->NbReferencements(n);
    if (FNbreReferencants > 1)
      AErreur = GenerationErreurStandard(Charger(RS_CoordTropReference), n);
    else if (FNbreReferencants == 0)
      AErreur = GenerationErreurStandard(Charger(RS_CoordNonReference), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle& AOptions,
                IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // A count of 0 leads to deletion below, and 0 is also the field's initial value, so this must
    // follow a test of the same record on this object.
    if (FNbreReferencants == 1) {
      AOptions.SetInterrompu(false);
      return;
    }
    AOptions.SetInterrompu(true);
    // With 3 holders nothing is changed and the flag stays up, since the code has no rule for
    // choosing which holder keeps the record.
    if (FNbreReferencants == 0) ServiceRequis<IServiceCoordonnees>(FBaseXi)->Supprimer(n);
  }

 private:
  int32_t FNbreReferencants = 0;
};

// One civility of each predefined origin.
class TVerificateurDesOriginesCreationsUniques : public TVerificationArticleSco {
 public:
  TS_CLASSE(TVerificateurDesOriginesCreationsUniques, TVerificationArticleSco)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeCivilite c;
    // Civilities created by the user are exempt, so several of them may share that origin.
    if (!FBaseSco->XiCivilite()->Lire(n, c) || c.OrigineCreation == OCC_Utilisateur) return;
    // The civility under test is in the table too and counts itself, so 1 is the normal result and
    // 2 the first wrong one.
    int LMemes = 0;
    for (uint32_t k : FXiObj->GetNumerosArticles()) {
      TypeCivilite x;
      if (FBaseSco->XiCivilite()->Lire(k, x) && x.OrigineCreation == c.OrigineCreation) ++LMemes;
    }
    if (LMemes <= 1) return;
    const std::vector<UString>& LNoms = InfoType<TypeOrigineCreationCivilite>()->NomsEnumeration;
    // An origin beyond the known names gives an empty text in the message instead of an access
    // past the end of the list.
    const size_t i = size_t(c.OrigineCreation);
    AErreur = GenerationErreurStandard(
        Format(RS_CiviliteTropPreexistants, {i < LNoms.size() ? LNoms[i] : UString()}), n);
  }
  void Corriger(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    // The civility is demoted, not deleted, so records that use it keep their reference. Of two
    // with the same origin, once one is demoted the other counts 1 and passes.
    ServiceRequis<IServiceCivilite>(FBaseXi)->ModifierOrigineCreation(n, OCC_Utilisateur);
  }
};

class TVerificateurGenreFamille : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurGenreFamille, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeFamille f;
    if (!FBaseSco->XiFamille()->Lire(n, f)) return;
    // One of these kinds is enough. A family whose set is empty, or holds none of them, is
    // reported.
    for (TypeGenreFamille g :
         {FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Professeur, FAM_Salle, FAM_Cours})
      if (f.GenresFamille.Contient(g)) return;
    AErreur = GenerationErreurStandard(Format(RS_FamilleGenre, {n}), n);
  }
};

class TVerificateurCoherenceFamille : public TVerificationArticleScoCorrectionSuppression {
 public:
  TS_CLASSE(TVerificateurCoherenceFamille, TVerificationArticleScoCorrectionSuppression)
  void Tester(uint32_t n, TOptionsVerificationArticle&, IPtr<IErreur>& AErreur) override {
    AErreur.reset();
    TypeRelationFamille r;
    TypeSousFamille s;
    // A relation whose sub-family cannot be read passes here; that link has its own Suppression in
    // VerificateurRelationFamille. A relation to family 3 with a sub-family of family 4 is
    // reported.
    if (!FBaseSco->XiRelationFamille()->Lire(n, r) ||
        !FBaseSco->XiSousFamille()->Lire(r.NumeroSousFamille, s) ||
        s.NumeroFamille == r.NumeroFamille)
      return;
    AErreur = GenerationErreurStandard(Format(RS_FamilleIncoherence, {n}), n);
  }
};

// The static is built on the first call, so the declaration does not depend on the order in which
// source files are initialised. The two logins have correctors of their own, which assign a
// default login, while the other links are declared with Modification.
const TDeclarationVerificateur& VerificateurResponsable() {
  static const TDeclarationVerificateur d{
      u"TVerificateurResponsable",
      u"TXiResponsable",
      {Modification(u"NumeroSituation"), Modification(u"NumeroCivilite"),
       Modification(u"NumeroProfession"), Modification(u"NumeroCoordonnees"),
       CorrecteurPropre(u"NumeroAuthentifiant", &CorrecteurAuthResponsable),
       CorrecteurPropre(u"NumeroAuthentifiantENT", &CorrecteurAuthENTResponsable),
       Modification(u"NumeroAuthentifiantCAS"), Modification(u"NumeroAuthentifiantImportENT"),
       Modification(u"NumeroVoviVev")},
      {&FabriquerVerification<TVerificateurSMSAutorise>,
       &FabriquerVerification<TVerificateurClesUniquesDeResponsableSansTrim>,
       &FabriquerVerification<TVerificateurAuthentifiantDeResponsable>,
       &FabriquerVerification<TVerificateurAuthCASDeResponsableNonUtilise>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurResponsable);

// Pupil and responsible are the two ends of the link, so the loss of either is declared as a
// deletion; the kinship only qualifies it and is declared as a change.
const TDeclarationVerificateur& VerificateurRelationEleveResponsable() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationEleveResponsable",
      u"TXiRelationEleveResponsable",
      {Suppression(u"NumeroEleve"), Suppression(u"NumeroResponsable"),
       Modification(u"NumeroLienParente")},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationEleveResponsable);

// Town, department and country are details of an address, declared as changes so that the rest of
// the address survives. The count of holders is checked in addition.
const TDeclarationVerificateur& VerificateurCoordonnees() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCoordonnees",
      u"TXiCoordonnees",
      {Modification(u"NumeroVille"), Modification(u"NumeroDepartement"),
       Modification(u"NumeroPays")},
      {&FabriquerVerification<TVerificateurUnSeulReferencementDeCoordonnees>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCoordonnees);

// Has the same links as VerificateurCoordonnees but leaves out the count of holders, so a record
// here is not reported for having none or several.
const TDeclarationVerificateur& VerificateurCoordonneesMemoire() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCoordonneesMemoire",
      u"TXiCoordonneesMemoire",
      {Modification(u"NumeroVille"), Modification(u"NumeroDepartement"),
       Modification(u"NumeroPays")},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCoordonneesMemoire);

const TDeclarationVerificateur& VerificateurVille() {
  static const TDeclarationVerificateur d{
      u"TVerificateurVille", u"TXiVille", {Modification(u"NumeroDepartement")}, {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurVille);

// No link field is declared here; the one rule of the table concerns civilities among themselves.
const TDeclarationVerificateur& VerificateurCivilite() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCivilite",
      u"TXiCivilite",
      {},
      {&FabriquerVerification<TVerificateurDesOriginesCreationsUniques>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCivilite);

// The pupil is the one link whose loss is declared as a deletion. Without its medium, staff
// member, letter or SMS type, a communication is still kept.
const TDeclarationVerificateur& VerificateurCommunication() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCommunication",
      u"TXiCommunication",
      {Suppression(u"NumeroEleve"), Modification(u"NumeroMedia"), Modification(u"NumeroPersonnel"),
       Modification(u"NumeroLettreEnvoyee"), Modification(u"NumeroSMSType")},
      {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCommunication);

const TDeclarationVerificateur& VerificateurCorrespondance() {
  static const TDeclarationVerificateur d{
      u"TVerificateurCorrespondance", u"TXiCorrespondance", {Suppression(u"IdentQRV")}, {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurCorrespondance);

const TDeclarationVerificateur& VerificateurFamille() {
  static const TDeclarationVerificateur d{u"TVerificateurFamille",
                                          u"TXiFamille",
                                          {},
                                          {&FabriquerVerification<TVerificateurGenreFamille>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurFamille);

const TDeclarationVerificateur& VerificateurFamilleGenerique() {
  static const TDeclarationVerificateur d{u"TVerificateurFamilleGenerique",
                                          u"TXiFamilleGenerique",
                                          {Suppression(u"NumeroProfesseur")},
                                          {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurFamilleGenerique);

const TDeclarationVerificateur& VerificateurSousFamille() {
  static const TDeclarationVerificateur d{
      u"TVerificateurSousFamille", u"TXiSousFamille", {Suppression(u"NumeroFamille")}, {}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurSousFamille);

// The link correctors look at the fields one by one; the coherence check adds what they cannot
// see, that family and sub-family may both exist and still not belong together.
const TDeclarationVerificateur& VerificateurRelationFamille() {
  static const TDeclarationVerificateur d{
      u"TVerificateurRelationFamille",
      u"TXiRelationFamille",
      {Suppression(u"NumeroElement"), Suppression(u"NumeroFamille"),
       Suppression(u"NumeroSousFamille")},
      {&FabriquerVerification<TVerificateurCoherenceFamille>}};
  return d;
}
TS_DECLARER_VERIFICATEUR(VerificateurRelationFamille);

}  // namespace

// Makes one check callable on its own, apart from the full list. The first argument repeats the
// name given in VerificateurResponsable, so the two should be kept the same.
TS_DECLARER_VERIFICATION_SEULE(TVerificateurResponsable,
                               VerifierAuthentifiantCASDesResponsablesNonUtilises,
                               TVerificateurAuthCASDeResponsableNonUtilise);
TS_DECLARER_VERIFICATION_SEULE(TVerificateurResponsable, VerifierAuthentifiantsDesResponsables,
                               TVerificateurAuthentifiantDeResponsable);

}  // namespace tessaron
