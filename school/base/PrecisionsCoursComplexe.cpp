/*
 * Gives trace texts for the distribution modes and analysis flags of complex courses, and runs the
 * load of stored precisions with its fallback to defaults. The two text functions are plain
 * lookups that share no state with the load. ChargerOuDefauts reads and sets nothing itself: it
 * decides which of the caller's functions run, and in what order. Its result tells the caller
 * whether the course now carries defaults or what was stored.
 */
#include "school/base/PrecisionsCoursComplexe.h"

#include <array>
#include <string>

#include "database/XiObj.h"

namespace tessaron {

// There is no default case, so a compiler can warn when a new mode is added without its text. A
// value outside the cases leaves the switch and reaches the last return.
UString StrModeRepartition(TypeModeRepartitionCours AMode) {
  switch (AMode) {
    case rModeRepartitionQuelconque: return u"aucun/quelconque";
    case rModeRepartitionStd: return u"std";
    case rModeRepartitionQuinzaines: return u"quinzaines";
    case rModeRepartitionAlternance: return u"alternance";
    case rModeRepartitionAlternanceQuinzaines: return u"alternance par quinzaines";
    case rModeRepartitionStdPermutable: return u"std permutable";
    case rModeRepartitionQuinzainesClasses: return u"alternance de classes";
  }
  return u"bug?";
}

UString StrRepartissabilites(TypeRepartissabilites ARep) {
  struct TNom {
    TypeRepartissabilite Drapeau;
    const char16_t* Texte;
  };
  // The two flags left out have no text.
  static constexpr std::array<TNom, 6> KNoms{{{rRessourceSansProf, u"rRessourceSansProf "},
                                               {rRessourcePlusieursProfs, u"rRessourcePlusieursProfs "},
                                               {rClasseDedoubleePlusDeDeuxFois, u"rClasseDedoubleePlusDeDeuxFois "},
                                               {rRessourceMalDivisee, u"rRessourceMalDivisee "},
                                               {rRessourceSurDomainePartiel, u"rRessourceSurDomainePartiel "},
                                               {rNonInitialise, u"rNonInitialise"}}};
  UString r;
  // Texts come out in table order, and the blank belongs to each text, not to a join. Flags 0 and
  // 7 together (0x81) give "rRessourceSansProf rNonInitialise", while flag 0 alone keeps its
  // trailing blank. A set holding only flags 3 or 6 gives an empty text, the same as an empty set.
  for (const TNom& n : KNoms)
    if (ContientRepartissabilite(ARep, n.Drapeau)) r += n.Texte;
  return r;
}

bool ChargerOuDefauts(uint32_t ACours, bool AAvaitPrecisions, const std::function<void()>& ACharger,
                      const std::function<void()>& ADefauts, const std::function<void(const UString&)>& ATracer) {
  // ACharger is not called at all here, and no line is traced: a course with nothing stored is an
  // ordinary case.
  if (!AAvaitPrecisions) {
    ADefauts();
    return true;
  }
  UString cause;
  try {
    ACharger();
    return false;
  } catch (const ExceptionPrecisions& e) {
    // The message is copied because the exception object ends with its handler, while the text is
    // needed further down.
    cause = e.Message();
  } catch (const EExceptionArticleInexistant& e) {
    cause = e.Message();
  }
  // The defaults run outside the try, so a failure in them goes straight to the caller. ACharger
  // may have raised halfway, so ADefauts must overwrite whatever a partial load can have set. The
  // trace comes after, so its line is written only once the replacement has really been made.
  ADefauts();
  // ATracer may be an empty function, and then the fallback leaves no line. ACharger and ADefauts
  // are called without such a test, so a caller must supply whichever one its case reaches.
  if (ATracer) {
    // std::to_string gives plain char digits; they are ASCII, so copying them one by one into the
    // UString is enough.
    const std::string n = std::to_string(ACours);
    ATracer(u"Précisions stockées du cours " + UString(n.begin(), n.end()) + u" illisibles, remplacées par défaut (" +
            cause + u")");
  }
  return true;
}

}  // namespace tessaron
